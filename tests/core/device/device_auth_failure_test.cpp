#include "core/device/device_auth_failure.h"

#include <gtest/gtest.h>

using namespace norvek::core;

TEST(DeviceAuthFailure, MapsOnlyTheFourRefusals) {
    struct Case {
        int status;
        std::optional<std::string_view> code;
        std::optional<DeviceAuthFailure> expected;
    } cases[] = {
        {401, "API_KEY_INVALID", DeviceAuthFailure::invalidCredential},
        {401, "DEVICE_API_KEY_INVALID", DeviceAuthFailure::invalidCredential},
        {403, "DEVICE_DEACTIVATED", DeviceAuthFailure::deactivated},
        {403, "DEVICE_RETIRED", DeviceAuthFailure::retired},
        {401, "DEVICE_DEACTIVATED", std::nullopt},
        {403, "API_KEY_INVALID", std::nullopt},
        {401, std::nullopt, std::nullopt},
        {401, "api_key_invalid", std::nullopt},
        {500, "DEVICE_RETIRED", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + std::string(c.code.value_or("<none>")));
        EXPECT_EQ(deviceAuthFailureForResponse(c.status, c.code), c.expected);
    }
}
