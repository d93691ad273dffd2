#include "core/offline/application/offline_projection_data.h"

#include "core/catalog_transport/lazy_graph.h"
#include "core/catalog_transport/validated_graph.h"
#include "core/common/pos_exception.h"
#include "core/offline/domain/offline_instant.h"
#include "core/offline/storage/offline_recovery_manifest_store.h"

#include <stdexcept>

namespace norvek::offline {

const nlohmann::json& OfflineProjectionData::json() const {
    if (isLazy()) throw std::logic_error("The catalogue settings projection is a lazy graph.");
    return std::get<nlohmann::json>(value_);
}

const catalog::JsonData& OfflineProjectionData::lazy() const {
    if (!isLazy()) throw std::logic_error("The projection is plain JSON.");
    return std::get<catalog::JsonData>(value_);
}

bool isOfflineCatalogSettings(const std::string& deviceId, const std::string& entityId, const std::string& entityType,
                              const std::string& partition) {
    return partition == "configuration" && entityType == "catalog_settings" && entityId == deviceId;
}

OfflineProjectionData decodeOfflineProjectionData(const std::string& text, const std::string& deviceId,
                                                  const std::string& entityId, const std::string& entityType,
                                                  const std::string& partition) {
    static const std::string frameName = "NORVEK-CATALOG-SETTINGS-DAG";
    static const std::string frame = kCatalogSettingsFrame;
    if (isOfflineCatalogSettings(deviceId, entityId, entityType, partition) && text.starts_with(frameName)) {
        // UTF-16 units never outnumber UTF-8 bytes, so the byte bound covers both limits.
        if (!text.starts_with(frame) || text.size() > kCatalogSettingsMaxText) {
            throw core::FormatError("Catalog settings projection frame is invalid.");
        }
        auto graph = catalog::validateGraphText(std::string_view(text).substr(frame.size()));
        catalog::LazyGraph lazy(std::move(graph));
        auto root = lazy.open();
        if (!root.isMap()) throw core::FormatError("Offline projection payload is invalid.");
        return OfflineProjectionData(std::move(root));
    }
    nlohmann::json data;
    try {
        data = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        throw core::FormatError("Invalid JSON.");
    }
    if (!data.is_object()) throw core::FormatError("Offline projection payload is invalid.");
    return OfflineProjectionData(std::move(data));
}

std::string encodeOfflineProjectionData(const nlohmann::ordered_json& data) { return data.dump(); }

std::string offlineSnapshotReplicaMarker(const std::optional<std::string>& entityTag,
                                         std::chrono::sys_time<std::chrono::microseconds> syncTime) {
    if (entityTag && !trimmedOfflineId(*entityTag).empty()) return "v3:etag:" + *entityTag;
    return "v3:time:" + offlineInstantText(syncTime);
}

}  // namespace norvek::offline
