#include "core/offline/sync/offline_review_submission.h"

#include "core/offline/domain/offline_instant.h"
#include "core/offline/sync/offline_review_store.h"

#include <regex>

namespace norvek::offline {
namespace {

using Json = nlohmann::ordered_json;

Json textOrNull(const std::string& text) { return Json(text); }

std::string_view trimmed(std::string_view text) {
    const auto isBlank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The first `count` characters of UTF-8 text (a character is a code point).
std::string firstCharacters(std::string_view text, std::size_t count) {
    std::size_t characters = 0;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80) {
            if (characters == count) break;
            ++characters;
        }
    }
    return std::string(text.substr(0, i));
}

const char* kindOf(const OfflineMutationRecord& record, bool selected) {
    if (!selected) return "dependent";
    switch (record.status) {
    case OfflineMutationStatus::conflict: return "conflict";
    case OfflineMutationStatus::reviewRequired: return "review_required";
    default: return "rejected";
    }
}

}  // namespace

OfflineReviewSubmission::OfflineReviewSubmission(OfflineDatabase& database, const OfflineMutationSigner& signer,
                                                 Steps steps, std::optional<std::int64_t> registeredSigningKeyVersion)
    : database_(&database),
      signer_(&signer),
      steps_(std::move(steps)),
      registeredVersion_(registeredSigningKeyVersion) {}

Json OfflineReviewSubmission::reasonCode(const std::optional<std::string>& lastErrorCode) {
    if (!lastErrorCode) return nullptr;
    const auto code = trimmed(*lastErrorCode);
    if (code.empty()) return nullptr;
    return firstCharacters(code, kMaxReasonCodeLength);
}

Json OfflineReviewSubmission::fingerprint(const std::string& stored) {
    static const std::regex kHex("^[a-f0-9]{64}$");
    if (!std::regex_match(stored, kHex)) return nullptr;
    return textOrNull(stored);
}

QCoro::Task<Json> OfflineReviewSubmission::reviewChange(OfflineMutationRecord record, bool selected,
                                                        std::optional<std::string> lastErrorCode) {
    std::optional<nlohmann::json> payload;
    std::optional<Json> envelope;
    try {
        auto decrypting = steps_.decryptOriginalPayload(record);
        payload = co_await std::move(decrypting);
    } catch (const std::exception&) {
        payload.reset();
    }
    if (payload) {
        // Unlike a round, a review quarantines nothing: a change that does not prove itself
        // travels without envelope.
        try {
            Json unsignedEnvelope = steps_.unsignedExchangeEnvelope(record, *payload);
            if (record.timestampConsistent && steps_.verifyPersistedEnvelope(record, unsignedEnvelope)) {
                Json copy = unsignedEnvelope;
                copy["signingKeyVersion"] = registeredVersion_.value_or(record.signingKeyVersion);
                const auto signature = signer_->signNow(nlohmann::json::parse(copy.dump()));
                copy["fingerprint"] = signature.fingerprint;
                copy["signature"] = signature.signature;
                envelope = std::move(copy);
            }
        } catch (const std::exception&) {
            envelope.reset();
        }
    }

    Json change = Json::object();
    change["mutationId"] = record.mutationId;
    change["sequence"] = record.sequence;
    change["domain"] = record.domain;
    change["action"] = record.action;
    change["aggregateType"] = record.aggregateType;
    change["aggregateId"] = record.aggregateId;
    change["fingerprint"] = fingerprint(record.fingerprint);
    change["kind"] = kindOf(record, selected);
    change["reasonCode"] = reasonCode(lastErrorCode);
    change["happenedAt"] = offlineInstantText(record.happenedAt);
    change["envelope"] = envelope ? *envelope : Json();
    change["payload"] = envelope || !payload ? Json() : Json::parse(payload->dump());
    co_return change;
}

QCoro::Task<OfflineReviewOutcome> OfflineReviewSubmission::submit(std::string mutationId,
                                                                  std::optional<std::string> employeeId,
                                                                  OfflineReviewClient client) {
    OfflineReviewStore store(*database_);
    auto resolving = store.reviewResolutionSet(mutationId);
    const auto set = co_await std::move(resolving);
    if (!set) throw OfflineReviewUnavailableException(kUnavailable);
    if (set->size() > kMaxChanges) throw OfflineReviewUnavailableException(kTooManyDependents);

    auto recoveryRead = database_->recoveryMutationRecords();
    const auto recovery = co_await std::move(recoveryRead);
    std::map<std::string, std::optional<std::string>> lastErrors;
    for (const auto& record : recovery) lastErrors[record.mutationId] = record.lastErrorCode;

    std::vector<Json> changes;
    std::set<std::string> ids;
    for (const auto& record : *set) {
        ids.insert(record.mutationId);
        const auto lastError = lastErrors.find(record.mutationId);
        auto building = reviewChange(record, record.mutationId == mutationId,
                                     lastError == lastErrors.end() ? std::nullopt : lastError->second);
        changes.push_back(co_await std::move(building));
    }
    if (Json(changes).dump().size() > kMaxChangesBytes) throw OfflineReviewUnavailableException(kTooLarge);

    auto sending = client.submitReviews(std::move(changes), std::move(employeeId));
    const auto results = co_await std::move(sending);

    OfflineReviewOutcome outcome;
    for (const auto& result : results) {
        if (!ids.count(result.mutationId)) continue;
        if (result.recorded) {
            outcome.recordedMutationIds.insert(result.mutationId);
        } else {
            outcome.errors[result.mutationId] = result.errorCode.value_or(kBlockedCode);
        }
    }
    if (!outcome.recordedMutationIds.empty()) {
        auto accepting = store.resolveMutationsForReview(outcome.recordedMutationIds);
        co_await std::move(accepting);
    }
    co_return outcome;
}

}  // namespace norvek::offline
