#pragma once

#include "core/offline/domain/offline_mutation_header.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace norvek::offline {

// What a feature asks to record while the back office is away. The commit checks it.
struct OfflineMutationIntent : OfflineMutationHeader {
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
