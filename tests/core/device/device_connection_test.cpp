#include "core/device/device_connection.h"
#include "core/device/device_connection_security_exception.h"

#include <gtest/gtest.h>

using namespace norvek::core;

namespace {

DeviceConnection connectionTo(std::string base) {
    return {.apiKey = "key-1",
            .apiBaseUrl = std::move(base),
            .deviceType = "MAIN_POS",
            .deviceId = "dev-1",
            .businessId = "biz-1",
            .branchId = "br-1",
            .credentialVersion = 2};
}

}  // namespace

TEST(DeviceConnection, NormalisingDropsExactlyOneTrailingSlash) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"https://api.example.com/", "https://api.example.com"},
        {"https://api.example.com//", "https://api.example.com/"},
        {"https://api.example.com/v1", "https://api.example.com/v1"},
        {" https://api.example.com/ ", " https://api.example.com/ "},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(normalisedDeviceApiBaseUrl(c.in), c.out);
    }
}

TEST(DeviceConnection, AllowsHttpsAnywhereAndPlainHttpOnlyToLoopback) {
    struct Case {
        const char* base;
        bool allowed;
    } cases[] = {
        {"https://api.example.com", true},
        {"https://10.1.2.3:8443/prefix", true},
        {"HTTPS://API.EXAMPLE.COM", true},
        {"  https://api.example.com  ", true},
        {"http://localhost:8080", true},
        {"http://LOCALHOST", true},
        {"http://till.localhost", true},
        {"http://127.0.0.1:9000", true},
        {"http://127.200.3.4", true},
        {"http://[::1]:8080", true},
        {"http://[0:0:0:0:0:0:0:1]", true},
        {"HTTP://127.0.0.1", true},
        // Plain HTTP to anything that is not this machine would send the key in the clear.
        {"http://127.evil.example", false},
        {"http://127.0.0.1.evil.example", false},
        {"http://10.0.2.2", false},
        {"http://0.0.0.0", false},
        {"http://[::ffff:127.0.0.1]", false},
        {"http://evil-localhost", false},
        {"http://localhost.evil.example", false},
        {"http://192.168.1.10", false},
        {"http://api.example.com", false},
        {"ftp://api.example.com", false},
        {"api.example.com", false},
        {"https://", false},
        {"https:// /", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        EXPECT_EQ(isAllowedDeviceApiBaseUrl(c.base), c.allowed);
    }
}

TEST(DeviceConnection, DeviceApiUriJoinsTheNormalisedBaseAndPath) {
    EXPECT_EQ(deviceApiUri(connectionTo("https://api.example.com/pos/"), "/devices/verify").toString(),
              "https://api.example.com/pos/devices/verify");
    EXPECT_EQ(deviceApiUri(connectionTo("http://127.0.0.1:8123"), "/devices/auth/pin").toString(),
              "http://127.0.0.1:8123/devices/auth/pin");
}

TEST(DeviceConnection, DeviceApiUriRefusesBasesThatWouldExposeTheKey) {
    for (const char* base : {"http://127.evil.example", "http://10.0.2.2:8080", "http://0.0.0.0",
                             "http://api.example.com", "ws://api.example.com", "not a url"}) {
        SCOPED_TRACE(base);
        try {
            deviceApiUri(connectionTo(base), "/devices/verify");
            ADD_FAILURE() << "accepted";
        } catch (const DeviceConnectionSecurityException& e) {
            EXPECT_EQ(e.userMessage(), "Device API requests require HTTPS outside local development.");
        }
    }
}

TEST(DeviceConnection, CopyWithTellsOmittedFromCleared) {
    const auto original = connectionTo("https://api.example.com");
    EXPECT_EQ(original.copyWith(), original);
    EXPECT_TRUE(sameConnection(original.copyWith(), original));

    const auto cleared = original.copyWith({.branchId = std::optional<std::string>{}});
    EXPECT_FALSE(cleared.branchId.has_value());
    EXPECT_EQ(cleared.deviceId, "dev-1");

    const auto changed = original.copyWith(
        {.deviceId = std::optional<std::string>{"dev-2"}, .deviceType = "KDS", .credentialVersion = 3});
    EXPECT_EQ(changed.deviceId, "dev-2");
    EXPECT_EQ(changed.branchId, "br-1");
    EXPECT_EQ(changed.deviceType, "KDS");
    EXPECT_EQ(changed.credentialVersion, 3);
    EXPECT_EQ(changed.apiKey, original.apiKey);
    EXPECT_FALSE(sameConnection(changed, original));
    EXPECT_FALSE(sameConnection(std::nullopt, original));
}
