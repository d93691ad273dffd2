#pragma once

#include "core/catalog_transport/json_data.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <variant>

namespace norvek::offline {

// The decoded data of a projection: a JSON object, or for the framed catalogue settings the
// root map of a checked JSON-DAG document, opened lazily so large settings are not expanded.
class OfflineProjectionData {
public:
    explicit OfflineProjectionData(nlohmann::json object) : value_(std::move(object)) {}
    explicit OfflineProjectionData(catalog::JsonData lazyRoot) : value_(std::move(lazyRoot)) {}

    bool isLazy() const { return std::holds_alternative<catalog::JsonData>(value_); }
    // Throws std::logic_error for lazy data.
    const nlohmann::json& json() const;
    const catalog::JsonData& lazy() const;

private:
    std::variant<nlohmann::json, catalog::JsonData> value_;
};

inline constexpr const char* kCatalogSettingsFrame = "NORVEK-CATALOG-SETTINGS-DAG1\n";
inline constexpr std::size_t kCatalogSettingsMaxText = 134'217'728;

// True for ("configuration", "catalog_settings", the device id).
bool isOfflineCatalogSettings(const std::string& deviceId, const std::string& entityId, const std::string& entityType,
                              const std::string& partition);

// The data of a projection's text: the framed settings form for the device's catalogue
// settings, JSON otherwise; FormatError "Catalog settings projection frame is invalid." or
// "Offline projection payload is invalid.".
OfflineProjectionData decodeOfflineProjectionData(const std::string& text, const std::string& deviceId,
                                                  const std::string& entityId, const std::string& entityType,
                                                  const std::string& partition);

// Plain JSON in the object's own member order, for cache writes.
std::string encodeOfflineProjectionData(const nlohmann::ordered_json& data);

// "v3:etag:<tag>" when the tag is not blank, else "v3:time:<sync time>".
std::string offlineSnapshotReplicaMarker(const std::optional<std::string>& entityTag,
                                         std::chrono::sys_time<std::chrono::microseconds> syncTime);

}  // namespace norvek::offline
