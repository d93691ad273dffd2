#include "core/offline/storage/offline_recovery_evidence.h"

#include "core/common/bytes.h"

namespace norvek::offline {

std::string OfflineRecoveryEvidence::buildJson(const std::string& branchId, const std::string& deviceId,
                                               OfflineInstant generatedAt, const nlohmann::ordered_json& localNetwork,
                                               const std::vector<OfflineMutationRecoveryRecord>& records,
                                               bool recoveryRequired, std::int64_t unresolvedConflictCount) {
    const OfflineInstant replayLimit = generatedAt - std::chrono::seconds(kMaxReplayAgeSeconds);
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    document["contractVersion"] = 1;
    document["kind"] = "norvek_pos_offline_financial_recovery_evidence";
    document["generatedAt"] = offlineInstantText(generatedAt);
    document["deviceId"] = deviceId;
    document["branchId"] = branchId;
    document["maxReplayAgeHours"] = 336;
    document["recoveryRequired"] = recoveryRequired;
    document["blockingMutationCount"] = records.size();
    document["unresolvedConflictCount"] = unresolvedConflictCount;
    document["containsDecryptedPayloads"] = false;
    document["localNetwork"] = localNetwork;
    document["operatorInstructions"] = nlohmann::ordered_json::array({
        "Do not reset, uninstall, unlink, delete, or manually replay this terminal while recovery is required.",
        "Provide this file only to authorised Norvek support or a finance administrator.",
        "Review every listed mutation against Backoffice financial records before deciding whether any business action "
        "must be re-entered.",
        "Never re-enter a listed transaction solely because it appears in this file; first confirm that no "
        "authoritative record or duplicate already exists.",
    });
    nlohmann::ordered_json mutations = nlohmann::ordered_json::array();
    for (const auto& record : records) {
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        entry["mutationId"] = record.mutationId;
        entry["sequence"] = record.sequence;
        entry["domain"] = record.domain;
        entry["action"] = record.action;
        entry["aggregateType"] = record.aggregateType;
        entry["aggregateIdSha256"] = core::hexLower(core::sha256(core::bytesOf(record.aggregateId)));
        entry["happenedAt"] = offlineInstantText(record.happenedAt);
        entry["expiredForAutomaticReplay"] = record.happenedAt < replayLimit;
        entry["payloadVersion"] = record.payloadVersion;
        entry["status"] = std::string(offlineMutationStatusName(record.status));
        entry["fingerprint"] = record.fingerprint;
        entry["signingKeyVersion"] = record.signingKeyVersion;
        entry["attemptCount"] = record.attemptCount;
        entry["lastErrorCode"] =
            record.lastErrorCode ? nlohmann::ordered_json(*record.lastErrorCode) : nlohmann::ordered_json();
        mutations.push_back(std::move(entry));
    }
    document["mutations"] = std::move(mutations);
    return document.dump(2);
}

}  // namespace norvek::offline
