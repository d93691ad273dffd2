#pragma once

#include "core/offline/domain/offline_instant.h"
#include "core/offline/domain/offline_mutation_status.h"

#include <cstdint>
#include <optional>
#include <string>

namespace norvek::offline {

// The four kinds of record an exchange answer is stored as. Encrypted texts are stored as given.

struct OfflineRemoteProjectionWrite {
    std::string changeId;
    std::string partition;
    std::string entityType;
    std::string entityId;
    std::int64_t version = 0;
    bool tombstone = false;
    std::optional<std::string> encryptedData = std::nullopt;
    std::optional<std::string> originMutationId = std::nullopt;
    bool operator==(const OfflineRemoteProjectionWrite&) const = default;
};

struct OfflineCheckpointWrite {
    std::string partition;
    std::string cursor;
    bool hasMore = false;
    bool operator==(const OfflineCheckpointWrite&) const = default;
};

struct OfflineMutationResultWrite {
    std::string mutationId;
    OfflineMutationStatus status = OfflineMutationStatus::applied;
    std::optional<std::string> serverAggregateId = std::nullopt;
    std::optional<std::int64_t> serverVersion = std::nullopt;
    std::optional<std::string> errorCode = std::nullopt;
    std::optional<OfflineInstant> retryAfter = std::nullopt;
    std::optional<std::string> encryptedDetails = std::nullopt;
    bool operator==(const OfflineMutationResultWrite&) const = default;
};

struct OfflineConsignmentRetryWrite {
    std::string requestId;
    std::string mutationId;
    std::string fingerprint;
    bool operator==(const OfflineConsignmentRetryWrite&) const = default;
};

}  // namespace norvek::offline
