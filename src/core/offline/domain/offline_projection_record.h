#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace norvek::offline {

// One projection row as read. A tombstone keeps its key, version and sealed data.
struct OfflineProjectionRecord {
    std::string partition;
    std::string entityType;
    std::string entityId;
    std::int64_t version = 0;
    std::string encryptedData;  // JSON text of an encrypted value
    bool tombstone = false;
    std::optional<std::string> pendingMutationId;

    // partition:entityType:entityId, the record id its data is sealed under.
    std::string key() const { return partition + ":" + entityType + ":" + entityId; }
    bool operator==(const OfflineProjectionRecord&) const = default;
};

}  // namespace norvek::offline
