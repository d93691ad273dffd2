#pragma once

#include "core/offline/domain/offline_instant.h"
#include "core/offline/domain/offline_mutation_status.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvek::offline {

inline constexpr char kOfflineSyncProtocolVersion[] = "offline-sync-v1";

enum class OfflineExchangeResultStatus { applied, replayed, conflict, reviewRequired, rejected, retry };

std::string_view offlineExchangeResultStatusWireName(OfflineExchangeResultStatus status);
// Exact wire names only; none for anything else.
std::optional<OfflineExchangeResultStatus> offlineExchangeResultStatusFromWire(std::string_view wire);
// The outbox state of the same name.
OfflineMutationStatus offlineMutationStatusOf(OfflineExchangeResultStatus status);

struct OfflineExchangeCursor {
    std::string partition;
    std::string cursor;
    bool operator==(const OfflineExchangeCursor&) const = default;
};

struct OfflineExchangeRequest {
    std::string requestId;
    std::vector<OfflineExchangeCursor> cursors = {};
    std::int64_t maxChanges = 500;
    std::vector<nlohmann::ordered_json> mutations = {};  // signed envelopes, oldest first
    nlohmann::ordered_json toJson() const;
};

struct OfflineExchangeMutationResult {
    std::string mutationId;
    OfflineExchangeResultStatus status = OfflineExchangeResultStatus::applied;
    std::optional<std::string> serverAggregateId = std::nullopt;
    std::optional<std::int64_t> serverVersion = std::nullopt;
    std::optional<nlohmann::json> result = std::nullopt;
    std::optional<nlohmann::json> conflict = std::nullopt;
    std::optional<std::string> errorCode = std::nullopt;
    std::optional<OfflineInstant> retryAfter = std::nullopt;
    bool operator==(const OfflineExchangeMutationResult&) const = default;
};

struct OfflineExchangeChange {
    std::string partition;
    std::string changeId;
    std::string entityType;
    std::string entityId;
    std::int64_t version = 0;
    std::string operation;  // "upsert" or "tombstone"
    std::optional<nlohmann::json> data = std::nullopt;
    bool operator==(const OfflineExchangeChange&) const = default;
};

struct OfflineExchangeCheckpoint {
    std::string partition;
    std::string cursor;
    bool hasMore = false;
    bool operator==(const OfflineExchangeCheckpoint&) const = default;
};

struct OfflineExchangeResponse {
    std::string requestId;
    std::vector<OfflineExchangeMutationResult> results = {};
    std::vector<OfflineExchangeChange> changes = {};
    std::vector<OfflineExchangeCheckpoint> checkpoints = {};

    // Checks the whole "data" object first; throws OfflineExchangeException
    // "OFFLINE_EXCHANGE_RESPONSE_INVALID" for any broken rule.
    static OfflineExchangeResponse fromData(const nlohmann::json& data);
};

struct OfflineSigningKeyRegistration {
    std::int64_t version = 0;
};

}  // namespace norvek::offline
