#pragma once

#include "core/common/pos_exception.h"

namespace norvek::content {

// Failure kinds that PosFailureCopy::describe tells apart. Services throw these (or types
// derived from them) so that screens can turn any caught failure into the right sentence.

// A platform service failed through its native interface (printer driver, secure store...).
class PlatformFailure : public core::PosException {
public:
    using PosException::PosException;
};

// The transport to the back office failed before a reply could be read.
class TransportFailure : public core::PosException {
public:
    enum class Kind {
        socket,    // the peer could not be reached (refused, no route, name not found)
        timeout,   // no reply in time
        client,    // the HTTP client failed or aborted the request
        protocol,  // the reply broke the HTTP protocol
        io,        // any other input or output failure on the connection
    };
    TransportFailure(Kind kind, std::string message) : PosException(std::move(message)), kind_(kind) {}
    Kind kind() const noexcept { return kind_; }

private:
    Kind kind_;
};

// An operation refused because of the current state; services raise it with a ready sentence.
class StateFailure : public core::PosException {
public:
    using PosException::PosException;
};

}  // namespace norvek::content
