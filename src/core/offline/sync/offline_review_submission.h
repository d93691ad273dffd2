#pragma once

#include "core/common/pos_exception.h"
#include "core/offline/database/offline_database.h"
#include "core/offline/domain/offline_mutation_record.h"
#include "core/offline/security/offline_mutation_signer.h"
#include "core/offline/sync/offline_review_client.h"

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace norvek::offline {

// A change cannot be sent for review; carries the sentence the user sees.
class OfflineReviewUnavailableException : public core::PosException {
public:
    using PosException::PosException;
};

struct OfflineReviewOutcome {
    std::set<std::string> recordedMutationIds;
    std::map<std::string, std::string> errors;  // mutation id → the back office's code
    bool operator==(const OfflineReviewOutcome&) const = default;
};

// Sends a blocked change and every waiting change that depends on it to the back office, and
// resolves locally only what the back office recorded. It does not keep the exchange out: the
// sync coordinator runs it while it holds its round slot.
class OfflineReviewSubmission {
public:
    static constexpr std::size_t kMaxChanges = 20;
    static constexpr std::size_t kMaxChangesBytes = 950'000;
    static constexpr std::size_t kMaxReasonCodeLength = 128;
    static constexpr char kUnavailable[] = "This change is no longer waiting for review. Sync again.";
    static constexpr char kTooManyDependents[] = "Too many later changes depend on this one. Contact Norvek support.";
    static constexpr char kTooLarge[] = "This change is too large to send to Backoffice. Contact Norvek support.";
    static constexpr char kBlockedCode[] = "OFFLINE_REVIEW_BLOCKED";

    // The exchange's own steps for a stored change, so a review sends the same envelope a round
    // would: the decrypted payload (a JSON object, or it throws), the unsigned envelope around
    // it, and whether the stored fingerprint and signature prove that envelope.
    struct Steps {
        std::function<QCoro::Task<nlohmann::json>(OfflineMutationRecord)> decryptOriginalPayload;
        std::function<nlohmann::ordered_json(const OfflineMutationRecord&, const nlohmann::json&)>
            unsignedExchangeEnvelope;
        std::function<bool(const OfflineMutationRecord&, const nlohmann::ordered_json&)> verifyPersistedEnvelope;
    };

    // `registeredSigningKeyVersion`: the version the back office last registered, if known.
    OfflineReviewSubmission(OfflineDatabase& database, const OfflineMutationSigner& signer, Steps steps,
                            std::optional<std::int64_t> registeredSigningKeyVersion);

    // Throws OfflineReviewUnavailableException, or the client's OfflineExchangeException.
    QCoro::Task<OfflineReviewOutcome> submit(std::string mutationId, std::optional<std::string> employeeId,
                                             OfflineReviewClient client);

    // "kind", "reasonCode" and "fingerprint" rules of one review change.
    static nlohmann::ordered_json reasonCode(const std::optional<std::string>& lastErrorCode);
    static nlohmann::ordered_json fingerprint(const std::string& stored);

private:
    QCoro::Task<nlohmann::ordered_json> reviewChange(OfflineMutationRecord record, bool selected,
                                                     std::optional<std::string> lastErrorCode);

    OfflineDatabase* database_;
    const OfflineMutationSigner* signer_;
    Steps steps_;
    std::optional<std::int64_t> registeredVersion_;
};

}  // namespace norvek::offline
