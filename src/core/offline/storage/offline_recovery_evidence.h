#pragma once

#include "core/offline/domain/offline_instant.h"
#include "core/offline/domain/offline_mutation_record.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace norvek::offline {

// The exported recovery evidence: every mutation still waiting for the back office, without
// payloads, for finance staff to reconcile.
class OfflineRecoveryEvidence {
public:
    static constexpr std::int64_t kMaxReplayAgeSeconds = 1'209'600;  // 14 days

    // JSON with a two-space indent.
    static std::string buildJson(const std::string& branchId, const std::string& deviceId, OfflineInstant generatedAt,
                                 const nlohmann::ordered_json& localNetwork,
                                 const std::vector<OfflineMutationRecoveryRecord>& records, bool recoveryRequired,
                                 std::int64_t unresolvedConflictCount);
};

}  // namespace norvek::offline
