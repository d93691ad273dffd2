#include "core/offline/sync/offline_sync_coordinator.h"

#include "core/common/bytes.h"
#include "core/offline/sync/offline_exchange_exception.h"
#include "core/offline/sync/offline_legacy_timestamps.h"
#include "core/offline/sync/offline_sync_exceptions.h"

#include <map>

namespace norvek::offline {
namespace {

constexpr std::int64_t kMaxSigningKeyVersion = 2147483647;

[[noreturn]] void fail(const char* code, const char* message, bool retryable) {
    throw OfflineExchangeException(message, std::string(code), retryable);
}

bool acknowledged(OfflineExchangeResultStatus status) {
    return status == OfflineExchangeResultStatus::applied || status == OfflineExchangeResultStatus::replayed;
}

// Exactly the expected ids: as many, none twice, none outside.
bool sameIds(const std::vector<std::string>& answered, const std::set<std::string>& expected) {
    if (answered.size() != expected.size()) return false;
    std::set<std::string> seen;
    for (const auto& id : answered) {
        if (!expected.count(id) || !seen.insert(id).second) return false;
    }
    return true;
}

std::optional<std::string> textMember(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) return std::nullopt;
    const auto it = object.find(name);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

OfflineSyncCoordinator::OfflineSyncCoordinator(Dependencies dependencies)
    : deps_(std::move(dependencies)),
      clock_(deps_.clock ? deps_.clock : &core::Clock::system()),
      cipher_(deps_.keys.masterKey, deps_.keys.version),
      signer_(deps_.keys),
      store_(*deps_.database) {}

OfflineEncryptionContext OfflineSyncCoordinator::context(std::string purpose, std::string recordId) const {
    return {deps_.deviceId, deps_.branchId, std::move(purpose), std::move(recordId)};
}

// ---- Single flight ----

QCoro::Task<OfflineSyncOutcome> OfflineSyncCoordinator::synchronizeOnce(std::set<std::string> skipMutationIds) {
    if (auto running = round_) {
        co_await running->latch;
        if (running->error) std::rethrow_exception(running->error);
        // A named copy: the shared outcome must stay intact for every other caller.
        OfflineSyncOutcome shared = *running->outcome;
        co_return shared;
    }
    auto flight = std::make_shared<Flight>();
    round_ = flight;
    try {
        auto work = runRound(std::move(skipMutationIds));
        flight->outcome = co_await std::move(work);
        deviceAuthFailure_.reset();
    } catch (const OfflineExchangeException& e) {
        if (e.deviceAuthFailure()) deviceAuthFailure_ = e.deviceAuthFailure();
        flight->error = std::current_exception();
    } catch (...) {
        flight->error = std::current_exception();
    }
    if (round_ == flight) round_.reset();
    flight->latch.open();
    if (flight->error) std::rethrow_exception(flight->error);
    OfflineSyncOutcome own = *flight->outcome;
    co_return own;
}

QCoro::Task<OfflineSyncOutcome> OfflineSyncCoordinator::synchronizeUntilCaughtUp() {
    if (auto running = drain_) {
        co_await running->latch;
        if (running->error) std::rethrow_exception(running->error);
        // A named copy: the shared outcome must stay intact for every other caller.
        OfflineSyncOutcome shared = *running->outcome;
        co_return shared;
    }
    auto flight = std::make_shared<Flight>();
    drain_ = flight;
    try {
        auto work = runDrain();
        flight->outcome = co_await std::move(work);
    } catch (...) {
        flight->error = std::current_exception();
    }
    if (drain_ == flight) drain_.reset();
    flight->latch.open();
    if (flight->error) std::rethrow_exception(flight->error);
    OfflineSyncOutcome own = *flight->outcome;
    co_return own;
}

QCoro::Task<void> OfflineSyncCoordinator::waitUntilIdle() {
    if (auto drain = drain_) {
        co_await drain->latch;
    } else if (auto round = round_) {
        co_await round->latch;
    }
}

QCoro::Task<OfflineReviewOutcome> OfflineSyncCoordinator::submitForReview(
    std::string mutationId, std::optional<std::string> employeeId, std::shared_ptr<HttpOfflineExchangeClient> client) {
    while (round_ || drain_) {
        auto idle = waitUntilIdle();
        co_await std::move(idle);
    }
    auto placeholder = std::make_shared<Flight>();
    placeholder->outcome = OfflineSyncOutcome{};
    round_ = placeholder;

    OfflineReviewSubmission::Steps steps;
    steps.decryptOriginalPayload = [this](OfflineMutationRecord record) {
        return decryptOriginalPayload(std::move(record));
    };
    steps.unsignedExchangeEnvelope = [this](const OfflineMutationRecord& record, const nlohmann::json& payload) {
        return unsignedExchangeEnvelope(record, payload);
    };
    steps.verifyPersistedEnvelope = [this](const OfflineMutationRecord& record,
                                           const nlohmann::ordered_json& envelope) {
        return verifyPersistedEnvelope(record, envelope);
    };
    OfflineReviewSubmission submission(*deps_.database, signer_, std::move(steps), registeredVersion_);
    std::optional<OfflineReviewOutcome> outcome;
    std::exception_ptr error;
    try {
        auto work =
            submission.submit(std::move(mutationId), std::move(employeeId), OfflineReviewClient(std::move(client)));
        outcome = co_await std::move(work);
    } catch (...) {
        error = std::current_exception();
    }
    if (round_ == placeholder) round_.reset();
    placeholder->latch.open();
    if (error) std::rethrow_exception(error);
    OfflineReviewOutcome own = *outcome;
    co_return own;
}

// ---- Drain ----

QCoro::Task<std::map<std::string, std::string>> OfflineSyncCoordinator::storedCursors() {
    std::map<std::string, std::string> cursors;
    auto reading = deps_.database->checkpoints();
    for (auto& checkpoint : co_await std::move(reading)) cursors[checkpoint.partition] = checkpoint.cursor;
    co_return cursors;
}

QCoro::Task<OfflineSyncOutcome> OfflineSyncCoordinator::runDrain() {
    std::set<std::string> attempted;
    OfflineSyncOutcome totals;
    int rounds = 0;
    while (rounds < kMaxRounds) {
        auto readingBefore = storedCursors();
        const auto before = co_await std::move(readingBefore);
        auto round = synchronizeOnce(attempted);
        const auto outcome = co_await std::move(round);
        attempted.insert(outcome.sentMutationIds.begin(), outcome.sentMutationIds.end());
        totals.mutationsSent += outcome.mutationsSent;
        totals.changesReceived += outcome.changesReceived;

        auto due = store_.pendingMutations();
        bool remaining = false;
        for (const auto& record : co_await std::move(due)) remaining = remaining || !attempted.count(record.mutationId);

        if (outcome.hasMore) {
            auto readingAfter = storedCursors();
            const auto after = co_await std::move(readingAfter);
            bool moved = false;
            for (const auto& [partition, cursor] : after) {
                const auto earlier = before.find(partition);
                moved = moved || cursor != (earlier == before.end() ? std::string("0") : earlier->second);
            }
            if (!moved) {
                fail("OFFLINE_EXCHANGE_NO_PROGRESS", "Sync did not advance its download cursor. Retry sync.", true);
            }
            ++rounds;
            continue;
        }
        if (remaining && outcome.mutationsSent > 0) {
            ++rounds;
            continue;
        }
        co_return totals;
    }
    fail("OFFLINE_EXCHANGE_BATCH_LIMIT", "More changes are waiting. Retry sync to continue from the saved position.",
         true);
}

// ---- One round ----

QCoro::Task<void> OfflineSyncCoordinator::registerSigningKey() {
    const std::int64_t asked = registeredVersion_.value_or(deps_.keys.version);
    auto registering = deps_.client->registerSigningKey(deps_.keys.signingPublicKey, asked);
    const auto registration = co_await std::move(registering);
    if (registration.version < deps_.keys.version || registration.version > kMaxSigningKeyVersion) {
        fail("OFFLINE_SIGNING_KEY_VERSION_INVALID", "Norvek registered an unexpected signing-key version.", false);
    }
    registeredVersion_ = registration.version;
}

QCoro::Task<OfflineSyncOutcome> OfflineSyncCoordinator::runRound(std::set<std::string> skip) {
    auto registering = registerSigningKey();
    co_await std::move(registering);

    auto preparing = prepareRequest(std::move(skip));
    PreparedRequest prepared = co_await std::move(preparing);
    const OfflineExchangeRequest& request = prepared.request;
    auto exchanging = deps_.client->exchange(request);
    const auto response = co_await std::move(exchanging);
    checkResponseBelongs(request, response, prepared.sent);

    auto preparingResults = prepareResults(response);
    auto receipts = co_await std::move(preparingResults);
    auto preparingChanges = prepareChanges(response);
    auto projections = co_await std::move(preparingChanges);
    auto preparingRetries = prepareConsignmentRetries(response);
    auto retries = co_await std::move(preparingRetries);
    std::vector<OfflineCheckpointWrite> checkpoints;
    for (const auto& c : response.checkpoints) checkpoints.push_back({c.partition, c.cursor, c.hasMore});
    const auto planningStates = acknowledgedPlanningStates(response);

    std::function<QCoro::Task<void>(OfflineTransaction)> apply = [this, projections, checkpoints, receipts, retries,
                                                                  planningStates](OfflineTransaction tx) {
        return OfflineSyncCoordinator::applyRound(this, projections, checkpoints, receipts, retries, planningStates,
                                                  std::move(tx));
    };
    auto applying = deps_.database->transaction<void>(std::move(apply));
    co_await std::move(applying);

    auto telling = tellObserver(response, projections);
    co_await std::move(telling);
    auto clearing = clearRecoveryMarkWhenSettled();
    co_await std::move(clearing);

    OfflineSyncOutcome outcome;
    outcome.mutationsSent = static_cast<std::int64_t>(request.mutations.size());
    outcome.changesReceived = static_cast<std::int64_t>(response.changes.size());
    for (const auto& c : response.checkpoints) outcome.hasMore = outcome.hasMore || c.hasMore;
    outcome.sentMutationIds = std::move(prepared.sent);
    co_return outcome;
}

QCoro::Task<OfflineSyncCoordinator::PreparedRequest> OfflineSyncCoordinator::prepareRequest(
    std::set<std::string> skip) {
    auto readingCursors = storedCursors();
    const auto stored = co_await std::move(readingCursors);
    PreparedRequest prepared;
    OfflineExchangeRequest& request = prepared.request;
    for (const char* partition : kPartitions) {
        const auto it = stored.find(partition);
        request.cursors.push_back({partition, it == stored.end() ? std::string("0") : it->second});
    }
    request.requestId = deps_.requestIds();
    request.maxChanges = kMaxChanges;

    const auto now = offlineInstantOf(clock_->now());
    auto recovering = store_.recoverLegacyMutationTimestamps(
        now, [this](OfflineMutationRecord record) { return verifiedLegacyTimestamp(std::move(record)); });
    co_await std::move(recovering);
    auto expiring = store_.quarantineExpiredMutations(now);
    co_await std::move(expiring);

    auto readingDue = store_.pendingMutations();
    const auto due = co_await std::move(readingDue);
    for (const auto& record : due) {
        if (skip.count(record.mutationId)) continue;
        if (request.mutations.size() >= kMaxBatchMutations) break;
        std::optional<nlohmann::ordered_json> envelope;
        try {
            auto building = exchangeEnvelope(record);
            envelope = co_await std::move(building);
        } catch (const OfflineMutationIntegrityException&) {
            continue;
        } catch (const OfflineMutationPayloadResolutionException&) {
            continue;
        }
        auto candidate = request;
        candidate.mutations.push_back(*envelope);
        if (candidate.toJson().dump().size() > kMaxRequestBytes) break;
        request.mutations.push_back(std::move(*envelope));
        prepared.sent.insert(record.mutationId);
    }
    co_return prepared;
}

void OfflineSyncCoordinator::checkResponseBelongs(const OfflineExchangeRequest& request,
                                                  const OfflineExchangeResponse& response,
                                                  const std::set<std::string>& sent) const {
    if (response.requestId != request.requestId) {
        fail("OFFLINE_EXCHANGE_REQUEST_MISMATCH", "Norvek returned a mismatched offline request id.", true);
    }
    std::vector<std::string> answeredPartitions;
    for (const auto& checkpoint : response.checkpoints) answeredPartitions.push_back(checkpoint.partition);
    if (!sameIds(answeredPartitions, std::set<std::string>(kPartitions.begin(), kPartitions.end()))) {
        fail("OFFLINE_EXCHANGE_CHECKPOINTS_INVALID", "Norvek returned incomplete sync checkpoints.", true);
    }
    std::vector<std::string> receiptIds;
    for (const auto& result : response.results) receiptIds.push_back(result.mutationId);
    if (!sameIds(receiptIds, sent)) {
        fail("OFFLINE_EXCHANGE_RECEIPTS_INVALID", "Norvek returned incomplete offline mutation receipts.", true);
    }
}

std::vector<nlohmann::json> OfflineSyncCoordinator::acknowledgedPlanningStates(
    const OfflineExchangeResponse& response) const {
    std::vector<nlohmann::json> planningStates;
    for (const auto& result : response.results) {
        if (!acknowledged(result.status) || !result.result || !result.result->is_object()) continue;
        const auto state = result.result->find("inventoryPlanningState");
        if (state == result.result->end() || !state->is_object()) continue;
        if (textMember(*state, "acknowledgedMutationId") != result.mutationId ||
            textMember(*state, "branchId") != deps_.branchId) {
            fail("OFFLINE_INVENTORY_ACK_INVALID", "Inventory acknowledgement identity is invalid.", false);
        }
        planningStates.push_back(*state);
    }
    return planningStates;
}

// The generation is taken before counting, so a commit that marks the device after the count
// keeps its mark.
QCoro::Task<void> OfflineSyncCoordinator::clearRecoveryMarkWhenSettled() {
    if (!deps_.manifests) co_return;
    const auto generation = deps_.manifests->pendingGeneration(deps_.deviceId);
    auto counting = store_.blockingMutationCount();
    const auto blocking = co_await std::move(counting);
    auto readingConflicts = deps_.database->unresolvedConflicts();
    const auto conflicts = co_await std::move(readingConflicts);
    if (blocking != 0 || !conflicts.empty()) co_return;
    auto clearing = deps_.manifests->clearIfUnchanged(deps_.deviceId, generation);
    co_await std::move(clearing);
}

QCoro::Task<void> OfflineSyncCoordinator::applyRound(OfflineSyncCoordinator* self,
                                                     std::vector<OfflineRemoteProjectionWrite> projections,
                                                     std::vector<OfflineCheckpointWrite> checkpoints,
                                                     std::vector<OfflineMutationResultWrite> receipts,
                                                     std::vector<OfflineConsignmentRetryWrite> retries,
                                                     std::vector<nlohmann::json> planningStates,
                                                     OfflineTransaction transaction) {
    auto applying = self->store_.applyExchange(std::move(projections), std::move(checkpoints), std::move(receipts),
                                               std::move(retries), transaction);
    co_await std::move(applying);
    if (self->deps_.inventoryReconciler) {
        auto reconciling = self->deps_.inventoryReconciler(std::move(planningStates), transaction);
        co_await std::move(reconciling);
    }
}

// ---- Envelopes ----

QCoro::Task<void> OfflineSyncCoordinator::quarantineIntegrityFailure(std::string mutationId) {
    auto quarantining = store_.quarantineMutationIntegrityFailure(std::move(mutationId));
    co_await std::move(quarantining);
    throw OfflineMutationIntegrityException();
}

QCoro::Task<nlohmann::json> OfflineSyncCoordinator::decryptOriginalPayload(OfflineMutationRecord record) {
    const auto stored = nlohmann::json::parse(record.encryptedPayload, nullptr, false);
    if (stored.is_discarded()) throw core::FormatError("Offline mutation payload is invalid.");
    const auto parsed = OfflineCipher::parseEncryptedValue(stored);
    auto opening = cipher_.decryptString(parsed.value, context("offline-outbox", record.mutationId));
    const auto plain = co_await std::move(opening);
    auto payload = nlohmann::json::parse(plain, nullptr, false);
    if (payload.is_discarded() || !payload.is_object()) throw core::FormatError("Offline mutation payload is invalid.");
    co_return payload;
}

nlohmann::ordered_json OfflineSyncCoordinator::unsignedExchangeEnvelope(const OfflineMutationRecord& record,
                                                                        const nlohmann::json& payload) const {
    nlohmann::ordered_json envelope;
    envelope["mutationId"] = record.mutationId;
    envelope["sequence"] = record.sequence;
    envelope["domain"] = record.domain;
    envelope["action"] = record.action;
    envelope["aggregateType"] = record.aggregateType;
    envelope["aggregateId"] = record.aggregateId;
    envelope["baseVersion"] =
        record.baseVersion ? nlohmann::ordered_json(*record.baseVersion) : nlohmann::ordered_json();
    envelope["happenedAt"] = offlineInstantText(record.happenedAt);
    envelope["actorEmployeeId"] =
        record.actorEmployeeId ? nlohmann::ordered_json(*record.actorEmployeeId) : nlohmann::ordered_json();
    envelope["dependencyIds"] = record.dependencyIds;
    auto policyRefs = nlohmann::ordered_json::array();
    for (const auto& reference : record.policyRefs) policyRefs.push_back(reference.toJson());
    envelope["policyRefs"] = std::move(policyRefs);
    envelope["payloadVersion"] = record.payloadVersion;
    envelope["payload"] = nlohmann::ordered_json::parse(payload.dump());
    envelope["signingKeyVersion"] = record.signingKeyVersion;
    return envelope;
}

bool OfflineSyncCoordinator::verifyPersistedEnvelope(const OfflineMutationRecord& record,
                                                     const nlohmann::ordered_json& envelope) const {
    const OfflineMutationSignature signature{record.signingKeyVersion, record.fingerprint, record.signature,
                                             core::base64Encode(deps_.keys.signingPublicKey)};
    const auto bare = nlohmann::json::parse(envelope.dump());
    try {
        const auto persisted =
            nlohmann::json::parse(persistedOfflineEnvelope(deps_.branchId, deps_.deviceId, bare).dump());
        if (signer_.verifyNow(persisted, signature)) return true;
        // Rows signed before the device and branch wrapper existed.
        return signer_.verifyNow(bare, signature);
    } catch (const core::FormatError&) {
        return false;
    }
}

QCoro::Task<nlohmann::ordered_json> OfflineSyncCoordinator::exchangeEnvelope(OfflineMutationRecord record) {
    if (!record.timestampConsistent) {
        auto quarantining = quarantineIntegrityFailure(record.mutationId);
        co_await std::move(quarantining);
    }
    std::optional<nlohmann::json> payload;
    try {
        auto decrypting = decryptOriginalPayload(record);
        payload = co_await std::move(decrypting);
    } catch (const std::exception&) {
        payload.reset();
    }
    if (!payload) {
        auto quarantining = quarantineIntegrityFailure(record.mutationId);
        co_await std::move(quarantining);
    }
    auto envelope = unsignedExchangeEnvelope(record, *payload);
    if (!verifyPersistedEnvelope(record, envelope)) {
        auto quarantining = quarantineIntegrityFailure(record.mutationId);
        co_await std::move(quarantining);
    }

    nlohmann::json resolved = *payload;
    if (deps_.payloadResolver) {
        std::optional<std::string> failure;
        try {
            auto resolving = deps_.payloadResolver(record, *payload);
            resolved = co_await std::move(resolving);
        } catch (const OfflineMutationPayloadResolutionException&) {
            throw;
        } catch (const std::exception& e) {
            failure = e.what();
        }
        if (failure) throw OfflineMutationPayloadResolutionException(*failure);
    }

    envelope["payload"] = nlohmann::ordered_json::parse(resolved.dump());
    envelope["signingKeyVersion"] = registeredVersion_.value_or(record.signingKeyVersion);
    const auto signature = signer_.signNow(nlohmann::json::parse(envelope.dump()));
    envelope["fingerprint"] = signature.fingerprint;
    envelope["signature"] = signature.signature;
    co_return envelope;
}

QCoro::Task<std::optional<OfflineInstant>> OfflineSyncCoordinator::verifiedLegacyTimestamp(
    OfflineMutationRecord record) {
    std::optional<nlohmann::json> payload;
    try {
        auto decrypting = decryptOriginalPayload(record);
        payload = co_await std::move(decrypting);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    auto envelope = unsignedExchangeEnvelope(record, *payload);
    if (verifyPersistedEnvelope(record, envelope)) co_return std::nullopt;
    for (const auto& candidate : legacyTimestampCandidates(*payload, record.happenedAt)) {
        envelope["happenedAt"] = offlineInstantText(candidate);
        if (verifyPersistedEnvelope(record, envelope)) co_return candidate;
    }
    co_return std::nullopt;
}

// The envelope of a stored mutation as built now, or none when the outbox does not hold it.
QCoro::Task<std::optional<nlohmann::ordered_json>> OfflineSyncCoordinator::storedEnvelope(std::string mutationId) {
    auto reading = deps_.database->mutation(mutationId);
    const auto record = co_await std::move(reading);
    if (!record) co_return std::nullopt;
    auto building = exchangeEnvelope(*record);
    co_return co_await std::move(building);
}

// ---- Preparing the answer ----

QCoro::Task<std::vector<OfflineMutationResultWrite>> OfflineSyncCoordinator::prepareResults(
    OfflineExchangeResponse response) {
    std::vector<OfflineMutationResultWrite> writes;
    for (const auto& result : response.results) {
        OfflineMutationResultWrite write{.mutationId = result.mutationId,
                                         .status = offlineMutationStatusOf(result.status),
                                         .serverAggregateId = result.serverAggregateId,
                                         .serverVersion = result.serverVersion,
                                         .errorCode = result.errorCode,
                                         .retryAfter = result.retryAfter,
                                         .encryptedDetails = std::nullopt};
        if (result.conflict || result.result) {
            nlohmann::ordered_json details;
            details["conflict"] = result.conflict ? nlohmann::ordered_json::parse(result.conflict->dump()) : nullptr;
            details["result"] = result.result ? nlohmann::ordered_json::parse(result.result->dump()) : nullptr;
            details["errorCode"] = result.errorCode ? nlohmann::ordered_json(*result.errorCode) : nullptr;
            auto sealing =
                cipher_.encryptString(details.dump(), context("offline-conflict", "mutation:" + result.mutationId));
            const auto sealed = co_await std::move(sealing);
            write.encryptedDetails = sealed.toJson().dump();
        }
        writes.push_back(std::move(write));
    }
    co_return writes;
}

QCoro::Task<std::vector<OfflineRemoteProjectionWrite>> OfflineSyncCoordinator::prepareChanges(
    OfflineExchangeResponse response) {
    std::vector<OfflineRemoteProjectionWrite> writes;
    for (const auto& change : response.changes) {
        std::optional<std::string> origin;
        if (change.data) {
            const auto lan = change.data->find("lanOrigin");
            if (lan != change.data->end() && lan->is_object()) {
                const auto mutationId = textMember(*lan, "mutationId");
                const auto signature = textMember(*lan, "signature");
                if (mutationId && signature) {
                    auto building = storedEnvelope(*mutationId);
                    const auto envelope = co_await std::move(building);
                    if (envelope && envelope->value("signature", std::string{}) == *signature) origin = mutationId;
                }
            }
        }
        const bool tombstone = change.operation == "tombstone";
        if (!tombstone && !change.data) {
            fail("OFFLINE_EXCHANGE_CHANGE_INVALID", "Norvek returned an upsert without projection data.", true);
        }
        std::optional<std::string> encrypted;
        if (change.data) {
            auto sealing = cipher_.encryptString(
                change.data->dump(),
                context("offline-projection", change.partition + ":" + change.entityType + ":" + change.entityId));
            const auto sealed = co_await std::move(sealing);
            encrypted = sealed.toJson().dump();
        }
        writes.push_back({.changeId = change.changeId,
                          .partition = change.partition,
                          .entityType = change.entityType,
                          .entityId = change.entityId,
                          .version = change.version,
                          .tombstone = tombstone,
                          .encryptedData = std::move(encrypted),
                          .originMutationId = std::move(origin)});
    }
    co_return writes;
}

QCoro::Task<std::vector<OfflineConsignmentRetryWrite>> OfflineSyncCoordinator::prepareConsignmentRetries(
    OfflineExchangeResponse response) {
    std::vector<OfflineConsignmentRetryWrite> writes;
    for (const auto& change : response.changes) {
        if (change.partition != "inventory" || change.entityType != "consignment_retry_authorization" ||
            change.operation != "upsert" || !change.data) {
            continue;
        }
        const auto& data = *change.data;
        if (textMember(data, "deviceId") != deps_.deviceId || textMember(data, "branchId") != deps_.branchId) continue;
        const auto contract = data.find("contractVersion");
        const auto mutationId = textMember(data, "mutationId");
        const auto fingerprint = textMember(data, "fingerprint");
        if (contract == data.end() || !contract->is_number_integer() || contract->get<std::int64_t>() != 1 ||
            textMember(data, "requestId") != change.entityId || !mutationId || mutationId->empty() || !fingerprint ||
            fingerprint->empty()) {
            fail("OFFLINE_RECOVERY_INVALID", "Invalid consignment recovery instruction.", false);
        }
        std::string kept = *fingerprint;
        auto reading = deps_.database->mutation(*mutationId);
        const auto record = co_await std::move(reading);
        if (record) {
            auto building = exchangeEnvelope(*record);
            const auto envelope = co_await std::move(building);
            if (envelope.value("fingerprint", std::string{}) != *fingerprint) {
                fail("OFFLINE_RECOVERY_IDENTITY_CONFLICT", "Recovery does not match the original signed operation.",
                     false);
            }
            kept = record->fingerprint;
        }
        writes.push_back({change.entityId, *mutationId, kept});
    }
    co_return writes;
}

QCoro::Task<void> OfflineSyncCoordinator::tellObserver(OfflineExchangeResponse response,
                                                       std::vector<OfflineRemoteProjectionWrite> writes) {
    if (!deps_.projectionObserver) co_return;
    for (std::size_t i = 0; i < response.changes.size() && i < writes.size(); ++i) {
        const auto& change = response.changes[i];
        if (change.operation != "upsert" || !change.data) continue;
        try {
            auto reading = deps_.database->projection(change.partition, change.entityType, change.entityId);
            const auto stored = co_await std::move(reading);
            if (!stored || stored->pendingMutationId || stored->version != change.version ||
                stored->encryptedData != writes[i].encryptedData) {
                continue;
            }
            OfflinePlainProjectionWrite plain;
            plain.partition = change.partition;
            plain.entityType = change.entityType;
            plain.entityId = change.entityId;
            plain.version = change.version;
            plain.data = *change.data;
            auto telling = deps_.projectionObserver(std::move(plain));
            co_await std::move(telling);
        } catch (const std::exception&) {
            // The observer's checks are advisory; the stored answer stands.
        }
    }
}

}  // namespace norvek::offline
