#pragma once

#include <stdexcept>
#include <string>

namespace norvek::core {

// Base of every feature's failure: the sentence a screen shows, and the back office's
// error code in upper snake case when it sent one.
class PosException : public std::runtime_error {
public:
    explicit PosException(std::string userMessage, std::string code = {})
        : std::runtime_error(userMessage), userMessage_(std::move(userMessage)), code_(std::move(code)) {}

    const std::string& userMessage() const noexcept { return userMessage_; }
    const std::string& code() const noexcept { return code_; }

private:
    std::string userMessage_;
    std::string code_;
};

// The one error kind raised by every reader of stored or received documents for malformed
// input. Its message is a fixed text.
class FormatError : public PosException {
public:
    explicit FormatError(std::string message) : PosException(std::move(message)) {}
};

}  // namespace norvek::core
