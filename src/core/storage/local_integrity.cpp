#include "core/storage/local_integrity.h"

#include "core/common/bytes.h"
#include "core/formatting/canonical_json.h"

namespace norvek::core {

namespace {

template <class Json>
std::string macOf(const DeviceConnection& connection, const Json& payload, std::string_view purpose) {
    Json tagged = Json::object();
    tagged["deviceType"] = connection.deviceType;
    tagged["payload"] = payload;
    tagged["purpose"] = std::string(purpose);
    return hexLower(hmacSha256(bytesOf(connection.apiKey), bytesOf(canonicalJson(tagged))));
}

// Every byte is compared; a length difference counts as a mismatch without an early exit.
bool constantTimeTextEquals(std::string_view a, std::string_view b) {
    std::size_t difference = a.size() ^ b.size();
    const std::size_t longer = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < longer; ++i) {
        const auto x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0u;
        const auto y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0u;
        difference |= x ^ y;
    }
    return difference == 0;
}

template <class Json>
bool verify(const DeviceConnection& connection, const std::optional<std::string>& mac, const Json& payload,
            std::string_view purpose) {
    if (!mac || mac->empty()) return false;
    try {
        return constantTimeTextEquals(macOf(connection, payload, purpose), *mac);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::string localDataMac(const DeviceConnection& connection, const nlohmann::json& payload, std::string_view purpose) {
    return macOf(connection, payload, purpose);
}

std::string localDataMac(const DeviceConnection& connection, const nlohmann::ordered_json& payload,
                         std::string_view purpose) {
    return macOf(connection, payload, purpose);
}

bool verifyLocalDataMac(const DeviceConnection& connection, const std::optional<std::string>& mac,
                        const nlohmann::json& payload, std::string_view purpose) {
    return verify(connection, mac, payload, purpose);
}

bool verifyLocalDataMac(const DeviceConnection& connection, const std::optional<std::string>& mac,
                        const nlohmann::ordered_json& payload, std::string_view purpose) {
    return verify(connection, mac, payload, purpose);
}

std::string connectionKeyHash(const DeviceConnection& connection) {
    return hexLower(sha256(bytesOf(connection.apiKey)));
}

}  // namespace norvek::core
