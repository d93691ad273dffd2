#pragma once

#include "core/offline/domain/offline_instant.h"
#include "core/offline/domain/offline_policy_reference.h"

#include <optional>
#include <string>
#include <vector>

namespace norvek::offline {

// What the replica stores for a signed, sealed mutation.
struct OfflineMutationDraft {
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
    std::string encryptedPayload;  // JSON text of an encrypted value
    std::string fingerprint;
    std::string signature;
    std::int64_t signingKeyVersion = 1;
    std::int64_t sequence = 0;
};

}  // namespace norvek::offline
