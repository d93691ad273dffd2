#pragma once

#include <QUrl>

#include <optional>
#include <string>
#include <string_view>

namespace norvek::core {

// What copyWith may change. For deviceId and branchId an outer nullopt keeps the value and an
// inner nullopt clears it: `.branchId = std::optional<std::string>{}` removes the branch.
struct DeviceConnectionChanges {
    std::optional<std::optional<std::string>> deviceId = {};
    std::optional<std::optional<std::string>> branchId = {};
    std::optional<std::string> deviceType = {};
    std::optional<int> credentialVersion = {};
};

// The paired terminal's credential and place in the back office.
struct DeviceConnection {
    std::string apiKey = {};
    std::string apiBaseUrl = {};
    std::string deviceType = {};
    std::optional<std::string> deviceId = {};
    std::optional<std::string> businessId = {};
    std::optional<std::string> branchId = {};
    int credentialVersion = 1;

    DeviceConnection copyWith(const DeviceConnectionChanges& changes = {}) const;

    // Equal in all seven fields: the one notion of "the same connection".
    bool operator==(const DeviceConnection&) const = default;
};

// False when `a` is absent; otherwise whether all seven fields are equal.
bool sameConnection(const std::optional<DeviceConnection>& a, const DeviceConnection& b);

// Drops one trailing "/" and nothing else.
std::string normalisedDeviceApiBaseUrl(std::string_view baseUrl);

// HTTPS anywhere; plain HTTP only to this machine's own loopback.
bool isAllowedDeviceApiBaseUrl(std::string_view baseUrl);

// The request address of a device API path; throws DeviceConnectionSecurityException when
// the connection's base address may not carry the API key.
QUrl deviceApiUri(const DeviceConnection& connection, std::string_view path);

}  // namespace norvek::core
