#include "core/device/device_auth_failure.h"

namespace norvek::core {

namespace {

struct Refusal {
    int status;
    std::string_view code;
    DeviceAuthFailure failure;
};

constexpr Refusal kRefusals[] = {
    {401, "API_KEY_INVALID", DeviceAuthFailure::invalidCredential},
    {401, "DEVICE_API_KEY_INVALID", DeviceAuthFailure::invalidCredential},
    {403, "DEVICE_DEACTIVATED", DeviceAuthFailure::deactivated},
    {403, "DEVICE_RETIRED", DeviceAuthFailure::retired},
};

}  // namespace

std::string_view toString(DeviceAuthFailure failure) {
    switch (failure) {
    case DeviceAuthFailure::invalidCredential: return "DeviceAuthFailure.invalidCredential";
    case DeviceAuthFailure::deactivated: return "DeviceAuthFailure.deactivated";
    case DeviceAuthFailure::retired: return "DeviceAuthFailure.retired";
    }
    return {};
}

std::optional<DeviceAuthFailure> deviceAuthFailureForResponse(int statusCode,
                                                              std::optional<std::string_view> errorCode) {
    if (!errorCode) return std::nullopt;
    for (const auto& refusal : kRefusals) {
        if (refusal.status == statusCode && refusal.code == *errorCode) return refusal.failure;
    }
    return std::nullopt;
}

}  // namespace norvek::core
