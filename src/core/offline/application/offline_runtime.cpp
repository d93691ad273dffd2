#include "core/offline/application/offline_runtime.h"

#include "core/common/pos_exception.h"
#include "core/formatting/canonical_json.h"

#include <QDateTime>

#include <stdexcept>
#include <tuple>
#include <unordered_set>

namespace norvek::offline {
namespace {

// The texts found under the causal keys: the first `count` metadata texts, absent ones left out.
std::vector<std::string> causalTailsOf(const std::vector<std::optional<std::string>>& texts, std::size_t count) {
    std::vector<std::string> tails;
    for (std::size_t k = 0; k < count; ++k) {
        if (texts[k]) tails.push_back(*texts[k]);
    }
    return tails;
}

OfflineMutationDraft draftOf(const OfflineMutationIntent& intent, std::vector<std::string> dependencies,
                             std::string encryptedPayload, OfflineMutationSignature signature, std::int64_t sequence) {
    OfflineMutationDraft draft;
    draft.header() = intent.header();
    draft.dependencyIds = std::move(dependencies);  // the intent's merged with the causal tails
    draft.encryptedPayload = std::move(encryptedPayload);
    draft.fingerprint = std::move(signature.fingerprint);
    draft.signature = std::move(signature.signature);
    draft.signingKeyVersion = signature.keyVersion;
    draft.sequence = sequence;
    return draft;
}

}  // namespace

OfflineRuntime::OfflineRuntime(std::shared_ptr<OfflineDatabase> database, std::string deviceId, std::string branchId,
                               const OfflineDeviceKeys& keys, ActorAuthorityProvider actorAuthorityProvider,
                               OpeningHoursLoader openingHoursLoader,
                               const OfflineRecoveryManifestStore& recoveryManifests, core::Clock& clock)
    : database_(std::move(database)),
      deviceId_(std::move(deviceId)),
      branchId_(std::move(branchId)),
      actorAuthorityProvider_(std::move(actorAuthorityProvider)),
      openingHoursLoader_(std::move(openingHoursLoader)),
      recoveryManifests_(&recoveryManifests),
      clock_(clock),
      cipher_(keys.masterKey, keys.version),
      signer_(keys) {}

QCoro::Task<OfflineCommittedMutation> OfflineRuntime::commit(OfflineMutationIntent intent,
                                                             OfflinePlainProjectionWrite primaryWrite,
                                                             CommitOptions options) {
    OfflineTransaction outer = options.transaction;
    std::function<QCoro::Task<OfflineCommittedMutation>(OfflineTransaction)> action =
        [this, intent = std::move(intent), primaryWrite = std::move(primaryWrite), options = std::move(options)](
            OfflineTransaction transaction) { return commitInside(intent, primaryWrite, options, transaction); };
    co_return co_await runTransaction<OfflineCommittedMutation>(std::move(action), std::move(outer));
}

// Every step runs inside the commit's transaction, so each read sees the writes before it; a
// failure anywhere rolls all of it back except the recovery mark, which lives outside.
QCoro::Task<OfflineCommittedMutation> OfflineRuntime::commitInside(OfflineMutationIntent intent,
                                                                   OfflinePlainProjectionWrite primaryWrite,
                                                                   CommitOptions options,
                                                                   OfflineTransaction transaction) {
    co_await checkOpeningHours();
    const auto plan = OfflineCommitPlan::of(primaryWrite, options.additionalProjections, options.causalTailKey,
                                            options.causalTailKeys, options.entityCausalTail);
    // One trip for every read and the sequence; checked below in the commit's order. Should a
    // check fail, the transaction's rollback returns the number.
    auto readsTask = database_->readForCommit(readRequestOf(plan, options.entityCausalTail), transaction);
    auto presealed = presealProjections(plan);
    const auto reads = co_await std::move(readsTask);
    OfflineReadRows rows;
    for (std::size_t k = 0; k < plan.rowsToRead.size(); ++k) rows[plan.rowsToRead[k]->key()] = reads.projections[k];

    checkOfflinePreviousState(plan, rows);
    checkOfflineCausalKeys(plan.causalKeys);
    OfflineEntityTails entityTails;
    std::vector<std::string> entityDependencies;
    if (options.entityCausalTail) {
        checkOfflineEntityScope(*options.entityCausalTail, plan.causalKeys);
        std::tie(entityTails, entityDependencies) = resolveEntityTail(*options.entityCausalTail, reads);
    }
    auto dependencies = mergeOfflineDependencies(
        intent.dependencyIds, causalTailsOf(reads.metadataTexts, plan.causalKeys.size()), entityDependencies);
    auto payload = offlineActorPayload(intent, actorAuthorityProvider_);
    const std::string canonicalPayload = core::canonicalOfflineJson(payload);
    validateOfflineMutation(intent, dependencies, canonicalPayload.size());

    auto journalInput = journalInputOf(intent, payload, reads.sequence, plan, rows);
    auto signature = signer_.signNow(offlineSigningEnvelope(
        {intent, reads.sequence, dependencies, std::move(payload), signer_.keyVersion(), deviceId_, branchId_}));
    auto sealedPayload =
        cipher_.encryptNow(canonicalPayload, context("offline-outbox", intent.mutationId)).toJson().dump();
    const auto journal = co_await journalWrites(std::move(journalInput));
    auto sealed = sealProjections(plan, journal, std::move(presealed));

    // Outside the transaction: the mark must exist before the work does.
    co_await recoveryManifests_->markPending(branchId_, deviceId_);

    auto metadata =
        offlineCausalBookkeeping(plan.causalKeys, options.entityCausalTail, std::move(entityTails), intent.mutationId);
    auto draft =
        draftOf(intent, std::move(dependencies), std::move(sealedPayload), std::move(signature), reads.sequence);
    OfflineProjectionWrite primary = std::move(sealed.front());
    sealed.erase(sealed.begin());
    co_await database_->commitLocalMutation(std::move(sealed), std::move(metadata), std::move(draft),
                                            std::move(primary), transaction);
    co_return OfflineCommittedMutation{};
}

QCoro::Task<void> OfflineRuntime::checkOpeningHours() const {
    const auto policy = co_await openingHoursLoader_();
    const auto nowMillis =
        std::chrono::duration_cast<std::chrono::milliseconds>(clock_.now().time_since_epoch()).count();
    if (!policy || !policy->allows(QDateTime::fromMSecsSinceEpoch(nowMillis, Qt::UTC))) {
        throw OfflineMutationValidationException(
            "POS operations are restricted to opening hours. Sync this terminal if the location setting or hours have "
            "changed.");
    }
}

OfflineDatabase::CommitReadRequest OfflineRuntime::readRequestOf(
    const OfflineCommitPlan& plan, const std::optional<OfflineEntityCausalTail>& entityTail) {
    OfflineDatabase::CommitReadRequest request;
    request.projections.reserve(plan.rowsToRead.size());
    for (const auto* write : plan.rowsToRead) {
        request.projections.push_back({write->partition, write->entityType, write->entityId});
    }
    request.metadataKeys = plan.metadataKeys;
    if (entityTail) {
        request.tailMutationsOf = [tail = *entityTail](const std::optional<std::string>& stored) {
            const auto tails = stored ? parseOfflineEntityTails(*stored) : tail.initialTails;
            std::vector<std::string> ids;
            for (const auto& key : tail.entityKeys) {
                for (const auto& [entity, mutationId] : tails) {
                    if (entity == key) ids.push_back(mutationId);
                }
            }
            return ids;
        };
    }
    return request;
}

std::vector<OfflineRuntime::PresealedProjection> OfflineRuntime::presealProjections(
    const OfflineCommitPlan& plan) const {
    std::vector<PresealedProjection> presealed(plan.writes.size());
    for (std::size_t i = 0; i < plan.writes.size(); ++i) {
        try {
            presealed[i].encryptedData = sealProjection(*plan.writes[i]);
        } catch (...) {
            presealed[i].failure = std::current_exception();
        }
    }
    return presealed;
}

std::pair<OfflineEntityTails, std::vector<std::string>> OfflineRuntime::resolveEntityTail(
    const OfflineEntityCausalTail& tail, const OfflineDatabase::CommitReads& reads) {
    const auto& stored = reads.metadataTexts.back();
    auto tails = stored ? parseOfflineEntityTails(*stored) : tail.initialTails;
    auto statusOf = [&reads](const std::string& mutationId) -> std::optional<OfflineMutationStatus> {
        const auto& read = reads.tailMutations.at(mutationId);
        if (read.failure) std::rethrow_exception(read.failure);
        if (!read.record) return std::nullopt;
        return read.record->status;
    };
    auto dependencies = offlineEntityDependencies(tail, tails, statusOf);
    return {std::move(tails), std::move(dependencies)};
}

OfflineRuntime::JournalInput OfflineRuntime::journalInputOf(const OfflineMutationIntent& intent,
                                                            const nlohmann::json& payload, std::int64_t sequence,
                                                            const OfflineCommitPlan& plan,
                                                            const OfflineReadRows& rows) const {
    JournalInput input{intent.action,
                       intent.mutationId,
                       offlineJournalSourceId(payload, intent.aggregateId),
                       offlineJournalRefundId(payload),
                       sequence,
                       {},
                       {}};
    for (const auto* write : plan.writes) {
        if (!isJournalledProjection(*write)) continue;
        PhysicalInventoryState state;
        state.after = write->data;
        state.id = write->entityId;
        state.partition = write->partition;
        state.type = write->entityType;
        input.states.push_back(std::move(state));
        input.beforeRows.push_back(rows.at(write->key()));
    }
    return input;
}

QCoro::Task<std::vector<OfflinePlainProjectionWrite>> OfflineRuntime::journalWrites(JournalInput input) const {
    std::vector<OfflinePlainProjectionWrite> writes;
    if (input.states.empty()) co_return writes;
    for (std::size_t i = 0; i < input.states.size(); ++i) {
        if (!input.beforeRows[i]) continue;
        const auto before = co_await decryptProjection(*input.beforeRows[i]);
        input.states[i].before = before.json();
    }
    auto journal = buildPhysicalInventoryJournal(input.action, input.sourceId, branchId_, input.mutationId,
                                                 input.refundId, input.sequence, input.states);
    if (!journal) co_return writes;
    OfflinePlainProjectionWrite write;
    write.partition = "inventory";
    write.entityType = "physical_inventory_journal";
    write.entityId = input.mutationId;
    write.version = 1;
    write.data = nlohmann::json(*journal);
    writes.push_back(std::move(write));
    co_return writes;
}

std::vector<OfflineProjectionWrite> OfflineRuntime::sealProjections(
    const OfflineCommitPlan& plan, const std::vector<OfflinePlainProjectionWrite>& journal,
    std::vector<PresealedProjection> presealed) const {
    std::vector<const OfflinePlainProjectionWrite*> writes = plan.writes;
    for (const auto& write : journal) writes.push_back(&write);
    std::unordered_set<std::string> keys;
    std::vector<OfflineProjectionWrite> sealed;
    sealed.reserve(writes.size());
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const auto& write = *writes[i];
        if (!keys.insert(write.key()).second) {
            throw OfflineMutationValidationException("An offline transaction cannot write a projection twice.");
        }
        std::string encryptedData;
        if (i < presealed.size()) {
            if (presealed[i].failure) std::rethrow_exception(presealed[i].failure);
            encryptedData = std::move(presealed[i].encryptedData);
        } else {
            encryptedData = sealProjection(write);
        }
        sealed.push_back({write.partition, write.entityType, write.entityId, write.version, std::move(encryptedData),
                          write.tombstone});
    }
    return sealed;
}

// Sealed as canonical JSON that keeps fractional quantities (stock of 2.5): projection data is
// encrypted, not signed, so the signing form's integer-only rule does not apply to it.
std::string OfflineRuntime::sealProjection(const OfflinePlainProjectionWrite& write) const {
    const auto projectionContext = context("offline-projection", write.key());
    return cipher_.encryptNow(core::canonicalJson(write.data), projectionContext).toJson().dump();
}

// ---- Projection reads ----

QCoro::Task<std::optional<OfflineProjectionData>> OfflineRuntime::readProjection(std::string partition,
                                                                                 std::string entityType,
                                                                                 std::string entityId,
                                                                                 OfflineTransaction transaction) {
    const auto record = co_await database_->projection(std::move(partition), std::move(entityType), std::move(entityId),
                                                       std::move(transaction));
    if (!record || record->tombstone) co_return std::nullopt;
    co_return co_await decryptProjection(*record);
}

QCoro::Task<std::string> OfflineRuntime::decryptProjectionText(OfflineProjectionRecord record) const {
    nlohmann::json sealed;
    try {
        sealed = nlohmann::json::parse(record.encryptedData);
    } catch (const nlohmann::json::exception&) {
        throw core::FormatError("Encrypted offline value is invalid.");
    }
    if (!sealed.is_object()) throw core::FormatError("Encrypted offline value is invalid.");
    const std::string key = record.key();
    std::function<OfflineEncryptionContext()> contextOf = [this, key] { return context("offline-projection", key); };
    co_return co_await cipher_.decryptJson(sealed, std::move(contextOf));
}

QCoro::Task<OfflineProjectionData> OfflineRuntime::decryptProjection(OfflineProjectionRecord record) const {
    const std::string text = co_await decryptProjectionText(record);
    co_return decodeOfflineProjectionData(text, deviceId_, record.entityId, record.entityType, record.partition);
}

QCoro::Task<OfflineSerializedProjection> OfflineRuntime::decryptCatalogProjectionWithSerializedData(
    OfflineProjectionRecord record) const {
    if (record.partition != "catalog") {
        throw std::invalid_argument("partition: Authenticated JSON reuse is only available for catalog projections. (" +
                                    record.partition + ")");
    }
    std::string text = co_await decryptProjectionText(record);
    auto data = decodeOfflineProjectionData(text, deviceId_, record.entityId, record.entityType, record.partition);
    co_return OfflineSerializedProjection{std::move(data), std::move(text)};
}

QCoro::Task<nlohmann::json> OfflineRuntime::decryptMutationPayload(OfflineMutationRecord record) const {
    nlohmann::json sealed;
    try {
        sealed = nlohmann::json::parse(record.encryptedPayload);
    } catch (const nlohmann::json::exception&) {
        throw core::FormatError("Encrypted offline value is invalid.");
    }
    if (!sealed.is_object()) throw core::FormatError("Encrypted offline value is invalid.");
    const auto parsed = OfflineCipher::parseEncryptedValue(sealed);
    auto outboxContext = context("offline-outbox", record.mutationId);
    const std::string text = co_await cipher_.decryptString(parsed.value, std::move(outboxContext));
    nlohmann::json payload;
    try {
        payload = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        throw core::FormatError("Offline mutation payload is invalid.");
    }
    if (!payload.is_object()) throw core::FormatError("Offline mutation payload is invalid.");
    co_return payload;
}

}  // namespace norvek::offline
