#pragma once

#include "core/offline/domain/offline_instant.h"
#include "core/offline/domain/offline_policy_reference.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace norvek::offline {

// What a feature asks to record while the back office is away. The commit checks it.
struct OfflineMutationIntent {
    std::string mutationId;
    std::string domain;
    std::string action;
    std::string aggregateType;
    std::string aggregateId;
    std::optional<std::int64_t> baseVersion;
    OfflineInstant happenedAt;
    std::optional<std::string> actorEmployeeId;
    std::vector<std::string> dependencyIds;
    std::vector<OfflinePolicyReference> policyRefs;
    std::string payloadVersion;
    nlohmann::json payload = nlohmann::json::object();
};

// A per-entity causal scope: under `scopeKey` the replica keeps, per entity key, the last
// mutation committed for that entity. `initialTails` serves while nothing is stored.
struct OfflineEntityCausalTail {
    std::string scopeKey;
    std::vector<std::string> entityKeys;  // ordered, no repeats
    std::vector<std::pair<std::string, std::string>> initialTails;
};

// The result of a commit; callers rely only on the commit having completed.
struct OfflineCommittedMutation {};

}  // namespace norvek::offline
