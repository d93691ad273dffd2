#pragma once

#include "core/offline/domain/offline_projection_record.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace norvek::offline {

// The state a feature read before it built a write; none means the row must not exist.
struct OfflineProjectionPrecondition {
    std::optional<OfflineProjectionRecord> expected;
};

// The new local state of one record, before sealing.
struct OfflinePlainProjectionWrite {
    std::string partition;
    std::string entityType;
    std::string entityId;
    std::int64_t version = 0;
    nlohmann::json data = nlohmann::json::object();
    bool tombstone = false;
    std::optional<OfflineProjectionPrecondition> precondition;

    std::string key() const { return partition + ":" + entityType + ":" + entityId; }
};

// A projection write with its data sealed.
struct OfflineProjectionWrite {
    std::string partition;
    std::string entityType;
    std::string entityId;
    std::int64_t version = 0;
    std::string encryptedData;  // JSON text of an encrypted value
    bool tombstone = false;

    bool operator==(const OfflineProjectionWrite&) const = default;
};

}  // namespace norvek::offline
