#pragma once

#include "core/offline/domain/offline_instant.h"
#include "core/offline/domain/offline_policy_reference.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace norvek::offline {

// What names a mutation and places it in the device's history: the same from the feature's
// intent through the signed draft to the record read back.
struct OfflineMutationHeader {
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

    OfflineMutationHeader& header() { return *this; }
    const OfflineMutationHeader& header() const { return *this; }
    bool operator==(const OfflineMutationHeader&) const = default;
};

}  // namespace norvek::offline
