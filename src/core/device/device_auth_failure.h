#pragma once

#include <optional>
#include <string_view>

namespace norvek::core {

// Why the back office refused the device credential itself; each sends the terminal to repair.
enum class DeviceAuthFailure { invalidCredential, deactivated, retired };

std::string_view toString(DeviceAuthFailure failure);

// The refusal a device API reply stands for, from its HTTP status and error code.
std::optional<DeviceAuthFailure> deviceAuthFailureForResponse(int statusCode,
                                                              std::optional<std::string_view> errorCode);

}  // namespace norvek::core
