#pragma once

#include "core/common/pos_exception.h"
#include "core/device/device_auth_failure.h"

#include <optional>
#include <string>

namespace norvek::offline {

// A failure of the offline exchange: an upper-case OFFLINE_ code (or the back office's own, or
// none) and whether trying again later may help. Callers show userMessage().
class OfflineExchangeException : public core::PosException {
public:
    OfflineExchangeException(std::string message, std::optional<std::string> code, bool retryable,
                             std::optional<core::DeviceAuthFailure> deviceAuthFailure = std::nullopt)
        : PosException(std::move(message), code.value_or(std::string{})),
          codeValue_(std::move(code)),
          retryable_(retryable),
          deviceAuthFailure_(deviceAuthFailure) {}

    const std::optional<std::string>& exchangeCode() const noexcept { return codeValue_; }
    bool retryable() const noexcept { return retryable_; }
    const std::optional<core::DeviceAuthFailure>& deviceAuthFailure() const noexcept { return deviceAuthFailure_; }

private:
    std::optional<std::string> codeValue_;
    bool retryable_;
    std::optional<core::DeviceAuthFailure> deviceAuthFailure_;
};

}  // namespace norvek::offline
