#pragma once

#include "core/device/device_connection.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace norvek::core {

// Integrity tag of a locally stored record: HMAC-SHA-256, keyed by the connection's API key,
// over the canonical JSON of {"deviceType", "payload", "purpose"}; 64 lower-case hex digits.
// Throws FormatError when the payload holds a value JSON cannot carry.
std::string localDataMac(const DeviceConnection& connection, const nlohmann::json& payload, std::string_view purpose);
std::string localDataMac(const DeviceConnection& connection, const nlohmann::ordered_json& payload,
                         std::string_view purpose);

// Never throws: a missing, empty, wrong or uncomputable tag is false. Compared in constant time.
bool verifyLocalDataMac(const DeviceConnection& connection, const std::optional<std::string>& mac,
                        const nlohmann::json& payload, std::string_view purpose);
bool verifyLocalDataMac(const DeviceConnection& connection, const std::optional<std::string>& mac,
                        const nlohmann::ordered_json& payload, std::string_view purpose);

// SHA-256 of the API key, 64 lower-case hex digits: names and scopes per-credential storage.
std::string connectionKeyHash(const DeviceConnection& connection);

}  // namespace norvek::core
