#pragma once

#include "core/common/pos_exception.h"

#include <string>

namespace norvek::core {

// The failure of a management call. `retryable`: the outcome at the back office is uncertain
// or the back office failed; false when the request was refused or never sent. Here, below the
// design system, because its management form shows it.
class ManagementException : public PosException {
public:
    ManagementException(std::string message, bool retryable)
        : PosException(std::move(message)), retryable_(retryable) {}
    bool retryable() const { return retryable_; }

private:
    bool retryable_;
};

}  // namespace norvek::core
