#include "core/offline/application/offline_runtime.h"

#include "core/common/pos_exception.h"
#include "core/formatting/canonical_json.h"
#include "core/offline/domain/physical_inventory_journal.h"

#include <QDateTime>

#include <algorithm>
#include <QString>

#include <set>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace norvek::offline {
namespace {

constexpr std::size_t kMaxCausalKeys = 20;
constexpr std::size_t kMaxDependencies = 50;
constexpr std::size_t kMaxPolicyRefs = 20;

[[noreturn]] void refuse(const char* message) { throw OfflineMutationValidationException(message); }

// Length in UTF-16 code units of UTF-8 text.
std::size_t utf16Length(const std::string& text) {
    return static_cast<std::size_t>(QString::fromStdString(text).size());
}

bool isTrimmed(const std::string& text) {
    return QString::fromStdString(text).trimmed() == QString::fromStdString(text);
}

bool trimmedWithin(const std::string& text, std::size_t max) {
    const auto length = utf16Length(text);
    return isTrimmed(text) && length >= 1 && length <= max;
}

void validateMutation(const OfflineMutationIntent& intent, const std::vector<std::string>& dependencies,
                      const std::string& canonicalPayload) {
    if (!trimmedWithin(intent.mutationId, 128) || !trimmedWithin(intent.domain, 96) ||
        !trimmedWithin(intent.action, 128) || !trimmedWithin(intent.aggregateType, 96) ||
        !trimmedWithin(intent.aggregateId, 128) || !trimmedWithin(intent.payloadVersion, 96)) {
        refuse("Offline mutation identity is invalid.");
    }
    if (intent.baseVersion && *intent.baseVersion < 0) refuse("Offline mutation base version is invalid.");
    std::unordered_set<std::string> seen;
    if (dependencies.size() > kMaxDependencies) refuse("Offline mutation dependencies are invalid.");
    for (const auto& id : dependencies) {
        if (!seen.insert(id).second || !trimmedWithin(id, 128)) refuse("Offline mutation dependencies are invalid.");
    }
    if (intent.policyRefs.size() > kMaxPolicyRefs) refuse("Offline mutation policy references are invalid.");
    for (const auto& reference : intent.policyRefs) {
        if (!trimmedWithin(reference.type, 96) || !trimmedWithin(reference.id, 128) || reference.version < 1) {
            refuse("Offline mutation policy references are invalid.");
        }
    }
    if (canonicalPayload.size() > OfflineRuntime::kMaxPayloadBytes) refuse("Offline mutation payload exceeds 256 KiB.");
}

bool sameState(const OfflineProjectionRecord& expected, const OfflinePlainProjectionWrite& write,
               const OfflineProjectionRecord& row) {
    return expected.partition == write.partition && expected.entityType == write.entityType &&
           expected.entityId == write.entityId && row.version == expected.version &&
           row.encryptedData == expected.encryptedData && row.tombstone == expected.tombstone &&
           row.pendingMutationId == expected.pendingMutationId;
}

bool journalled(const OfflinePlainProjectionWrite& write) {
    return (write.partition == "catalog" && write.entityType == "product") ||
           (write.partition == "inventory" && write.entityType == "consignment_snapshot");
}

using Tails = std::vector<std::pair<std::string, std::string>>;

Tails storedTails(const std::string& text) {
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!json.is_object()) throw core::FormatError("Stored offline entity causal tails are invalid.");
    Tails tails;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) throw core::FormatError("Stored offline entity causal tails are invalid.");
        tails.emplace_back(key, value.get<std::string>());
    }
    return tails;
}

const std::string* tailOf(const Tails& tails, const std::string& key) {
    for (const auto& [entity, mutationId] : tails) {
        if (entity == key) return &mutationId;
    }
    return nullptr;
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

QCoro::Task<OfflineCommittedMutation> OfflineRuntime::commitInside(OfflineMutationIntent intent,
                                                                   OfflinePlainProjectionWrite primaryWrite,
                                                                   CommitOptions options,
                                                                   OfflineTransaction transaction) {
    auto& db = *database_;

    // 1. Opening hours.
    const auto policy = co_await openingHoursLoader_();
    const auto nowMillis =
        std::chrono::duration_cast<std::chrono::milliseconds>(clock_.now().time_since_epoch()).count();
    if (!policy || !policy->allows(QDateTime::fromMSecsSinceEpoch(nowMillis, Qt::UTC))) {
        refuse(
            "POS operations are restricted to opening hours. Sync this terminal if the location setting or hours have "
            "changed.");
    }

    std::vector<const OfflinePlainProjectionWrite*> writes{&primaryWrite};
    for (const auto& write : options.additionalProjections) writes.push_back(&write);
    std::vector<std::string> causalKeys;
    if (options.causalTailKey) causalKeys.push_back(*options.causalTailKey);
    causalKeys.insert(causalKeys.end(), options.causalTailKeys.begin(), options.causalTailKeys.end());

    // One trip for every read of steps 2 to 4 and the sequence of step 8; checked below in the
    // order of the steps. Should a step fail, the transaction's rollback returns the number.
    std::vector<OfflineDatabase::ProjectionKey> projectionKeys;
    std::vector<std::string> readKeys;
    for (const auto* write : writes) {
        if (!write->precondition && !journalled(*write)) continue;
        const std::string key = write->key();
        if (std::find(readKeys.begin(), readKeys.end(), key) != readKeys.end()) continue;
        readKeys.push_back(key);
        projectionKeys.push_back({write->partition, write->entityType, write->entityId});
    }
    std::vector<std::string> metadataKeys = causalKeys;
    if (options.entityCausalTail) metadataKeys.push_back(options.entityCausalTail->scopeKey);
    auto readsTask = db.readForCommit(std::move(projectionKeys), metadataKeys, transaction);

    // The caller's projections are sealed while the worker reads: sealing needs nothing the
    // reads return. A failure is held and reported at step 12, where it belongs.
    std::vector<PresealedProjection> presealed;
    presealed.reserve(writes.size());
    for (const auto* write : writes) {
        PresealedProjection entry;
        try {
            entry.encryptedData = sealProjection(*write);
        } catch (...) {
            entry.failure = std::current_exception();
        }
        presealed.push_back(std::move(entry));
    }
    auto reads = co_await std::move(readsTask);
    std::unordered_map<std::string, std::optional<OfflineProjectionRecord>> readRows;
    for (std::size_t k = 0; k < readKeys.size(); ++k) readRows[readKeys[k]] = std::move(reads.projections[k]);

    // 2. Previous state. The rows read are also the journal's "before" states.
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const auto& write = *writes[i];
        if (!write.precondition) {
            if (i > 0) refuse("Additional local projections require a previous-state check.");
            continue;
        }
        const auto& row = readRows.at(write.key());
        const auto& expected = write.precondition->expected;
        if (!expected ? row.has_value() : (!row || !sameState(*expected, write, *row))) {
            throw OfflineProjectionChangedException();
        }
    }

    // 3. Causal keys.
    if (std::set<std::string>(causalKeys.begin(), causalKeys.end()).size() != causalKeys.size() ||
        causalKeys.size() > kMaxCausalKeys) {
        refuse("Offline causal tail key is invalid.");
    }
    for (const auto& key : causalKeys) {
        if (!trimmedWithin(key, 220)) refuse("Offline causal tail key is invalid.");
    }
    std::vector<std::string> causalTails;
    for (std::size_t k = 0; k < causalKeys.size(); ++k) {
        if (reads.metadataTexts[k]) causalTails.push_back(*reads.metadataTexts[k]);
    }

    // 4. Entity tail.
    Tails entityTails;
    std::vector<std::string> entityDependencies;
    if (options.entityCausalTail) {
        const auto& tail = *options.entityCausalTail;
        const auto scopeLength = utf16Length(tail.scopeKey);
        bool valid = scopeLength >= 1 && scopeLength <= 220 &&
                     std::find(causalKeys.begin(), causalKeys.end(), tail.scopeKey) == causalKeys.end();
        for (const auto& key : tail.entityKeys) {
            const auto length = utf16Length(key);
            valid = valid && length >= 1 && length <= 160;
        }
        if (!valid) refuse("Offline entity causal scope is invalid.");
        const auto& stored = reads.metadataTexts.back();
        entityTails = stored ? storedTails(*stored) : tail.initialTails;
        for (const auto& key : tail.entityKeys) {
            const auto* mutationId = tailOf(entityTails, key);
            if (!mutationId) continue;
            const auto record = co_await db.mutation(*mutationId, transaction);
            if (!record || (record->status != OfflineMutationStatus::applied &&
                            record->status != OfflineMutationStatus::replayed)) {
                entityDependencies.push_back(*mutationId);
            }
        }
    }

    // 5. Dependencies, each once at its first place.
    std::vector<std::string> dependencies;
    {
        std::unordered_set<std::string> seen;
        for (const auto* list : {&intent.dependencyIds, &causalTails, &entityDependencies}) {
            for (const auto& id : *list) {
                if (seen.insert(id).second) dependencies.push_back(id);
            }
        }
    }

    // 6. Actor.
    nlohmann::json payload = intent.payload;
    if (intent.actorEmployeeId) {
        std::optional<nlohmann::json> authority;
        if (payload.is_object() && payload.contains("actorAuthority") && payload["actorAuthority"].is_object()) {
            authority = payload["actorAuthority"];
        } else if (actorAuthorityProvider_) {
            authority = actorAuthorityProvider_();
        }
        if (authority) {
            const auto employee = authority->is_object() && authority->contains("employeeId")
                                      ? (*authority)["employeeId"]
                                      : nlohmann::json();
            if (employee != nlohmann::json(*intent.actorEmployeeId)) {
                refuse("Offline actor authority does not match the mutation actor.");
            }
            payload["actorAuthority"] = *authority;
        }
    }

    // 7. Validation.
    const std::string canonicalPayload = core::canonicalOfflineJson(payload);
    validateMutation(intent, dependencies, canonicalPayload);

    // 8. Sequence (reserved with the reads above).
    const std::int64_t sequence = reads.sequence;

    // 9. Signature over the persisted envelope.
    nlohmann::ordered_json policyRefs = nlohmann::ordered_json::array();
    for (const auto& reference : intent.policyRefs) policyRefs.push_back(reference.toJson());
    nlohmann::json envelope = nlohmann::json::object();
    envelope["mutationId"] = intent.mutationId;
    envelope["sequence"] = sequence;
    envelope["domain"] = intent.domain;
    envelope["action"] = intent.action;
    envelope["aggregateType"] = intent.aggregateType;
    envelope["aggregateId"] = intent.aggregateId;
    envelope["baseVersion"] = intent.baseVersion ? nlohmann::json(*intent.baseVersion) : nlohmann::json();
    envelope["happenedAt"] = offlineInstantText(intent.happenedAt);
    envelope["actorEmployeeId"] = intent.actorEmployeeId ? nlohmann::json(*intent.actorEmployeeId) : nlohmann::json();
    envelope["dependencyIds"] = dependencies;
    envelope["policyRefs"] = nlohmann::json(policyRefs);
    envelope["payloadVersion"] = intent.payloadVersion;
    envelope["payload"] = payload;
    envelope["signingKeyVersion"] = signer_.keyVersion();
    const nlohmann::json persisted(persistedOfflineEnvelope(branchId_, deviceId_, envelope));
    const auto signature = signer_.signNow(persisted);

    // 10. Payload.
    const auto sealedPayload = cipher_.encryptNow(canonicalPayload, context("offline-outbox", intent.mutationId));

    // 11. Physical inventory journal.
    std::vector<PhysicalInventoryState> states;
    for (const auto* write : writes) {
        if (!journalled(*write)) continue;
        const auto found = readRows.find(write->key());
        PhysicalInventoryState state;
        state.after = write->data;
        if (found->second) {
            const auto before = co_await decryptProjection(*found->second);
            state.before = before.json();
        }
        state.id = write->entityId;
        state.partition = write->partition;
        state.type = write->entityType;
        states.push_back(std::move(state));
    }
    std::vector<OfflinePlainProjectionWrite> journalWrites;
    if (!states.empty()) {
        const std::string sourceId = payload.contains("uploadId") && payload["uploadId"].is_string()
                                         ? payload["uploadId"].get<std::string>()
                                         : intent.aggregateId;
        std::optional<std::string> refundId;
        if (payload.contains("request") && payload["request"].is_object()) {
            const auto& request = payload["request"];
            if (request.contains("clientRefundId") && request["clientRefundId"].is_string()) {
                refundId = request["clientRefundId"].get<std::string>();
            }
        }
        if (auto journal = buildPhysicalInventoryJournal(intent.action, sourceId, branchId_, intent.mutationId,
                                                         refundId, sequence, states)) {
            OfflinePlainProjectionWrite write;
            write.partition = "inventory";
            write.entityType = "physical_inventory_journal";
            write.entityId = intent.mutationId;
            write.version = 1;
            write.data = nlohmann::json(*journal);
            journalWrites.push_back(std::move(write));
        }
    }
    for (const auto& write : journalWrites) writes.push_back(&write);

    // 12. Projections.
    std::unordered_set<std::string> keys;
    std::vector<OfflineProjectionWrite> sealed;
    sealed.reserve(writes.size());
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const auto* write = writes[i];
        if (!keys.insert(write->key()).second) refuse("An offline transaction cannot write a projection twice.");
        std::string encryptedData;
        if (i < presealed.size()) {
            if (presealed[i].failure) std::rethrow_exception(presealed[i].failure);
            encryptedData = std::move(presealed[i].encryptedData);
        } else {
            encryptedData = sealProjection(*write);
        }
        sealed.push_back({write->partition, write->entityType, write->entityId, write->version,
                          std::move(encryptedData), write->tombstone});
    }

    // 13. Recovery mark, outside the transaction: it must exist before the work does.
    co_await recoveryManifests_->markPending(branchId_, deviceId_);

    // 14. Causal bookkeeping.
    std::vector<std::pair<std::string, std::string>> metadataUpdates;
    for (const auto& key : causalKeys) metadataUpdates.emplace_back(key, intent.mutationId);
    if (options.entityCausalTail) {
        for (const auto& key : options.entityCausalTail->entityKeys) {
            bool replaced = false;
            for (auto& [entity, mutationId] : entityTails) {
                if (entity == key) {
                    mutationId = intent.mutationId;
                    replaced = true;
                }
            }
            if (!replaced) entityTails.emplace_back(key, intent.mutationId);
        }
        nlohmann::ordered_json tails = nlohmann::ordered_json::object();
        for (const auto& [entity, mutationId] : entityTails) tails[entity] = mutationId;
        metadataUpdates.emplace_back(options.entityCausalTail->scopeKey, tails.dump());
    }

    // 15. Store.
    OfflineMutationDraft draft;
    draft.mutationId = intent.mutationId;
    draft.domain = intent.domain;
    draft.action = intent.action;
    draft.aggregateType = intent.aggregateType;
    draft.aggregateId = intent.aggregateId;
    draft.baseVersion = intent.baseVersion;
    draft.happenedAt = intent.happenedAt;
    draft.actorEmployeeId = intent.actorEmployeeId;
    draft.dependencyIds = dependencies;
    draft.policyRefs = intent.policyRefs;
    draft.payloadVersion = intent.payloadVersion;
    draft.encryptedPayload = sealedPayload.toJson().dump();
    draft.fingerprint = signature.fingerprint;
    draft.signature = signature.signature;
    draft.signingKeyVersion = signature.keyVersion;
    draft.sequence = sequence;
    OfflineProjectionWrite primary = sealed.front();
    std::vector<OfflineProjectionWrite> additional(sealed.begin() + 1, sealed.end());
    co_await db.commitLocalMutation(std::move(additional), std::move(metadataUpdates), std::move(draft),
                                    std::move(primary), transaction);

    // 16.
    co_return OfflineCommittedMutation{};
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
