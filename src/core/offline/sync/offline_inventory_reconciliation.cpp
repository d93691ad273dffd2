#include "core/offline/sync/offline_inventory_reconciliation.h"

namespace norvek::offline {
namespace {

using Json = nlohmann::ordered_json;

constexpr char kInventory[] = "inventory";
constexpr char kStateType[] = "authoritative_inventory_state";
constexpr char kJournalType[] = "physical_inventory_journal";
constexpr char kSnapshotType[] = "consignment_snapshot";

bool isCompleted(const Json& document) {
    if (!document.is_object()) return false;
    const auto it = document.find("completed");
    return it != document.end() && *it == Json(true);
}

}  // namespace

OfflineInventoryReconciliation::OfflineInventoryReconciliation(OfflineDatabase& database, const OfflineCipher& cipher,
                                                               std::string deviceId, std::string branchId)
    : database_(&database), cipher_(&cipher), deviceId_(std::move(deviceId)), branchId_(std::move(branchId)) {}

QCoro::Task<void> OfflineInventoryReconciliation::writeReconciledInventoryProjection(
    OfflineDatabase& database, OfflineProjectionWrite write, std::optional<std::string> pendingMutationId,
    OfflineTransaction transaction) {
    OfflineProjectionsCompanion row;
    row.partition = std::move(write.partition);
    row.entityType = std::move(write.entityType);
    row.entityId = std::move(write.entityId);
    row.version = write.version;
    row.encryptedData = std::move(write.encryptedData);
    row.tombstone = write.tombstone;
    row.pendingMutationId = std::move(pendingMutationId);
    row.updatedAt = offlineInstantOf(database.clock().now());
    auto upsert = database.offlineProjections().upsert(std::move(row), std::move(transaction));
    co_await std::move(upsert);
}

QCoro::Task<void> OfflineInventoryReconciliation::reconcile(std::vector<nlohmann::json> planningStates,
                                                            OfflineTransaction transaction) {
    std::function<QCoro::Task<void>(OfflineTransaction)> action =
        [this, states = std::move(planningStates)](OfflineTransaction inner) -> QCoro::Task<void> {
        auto running = run(states, std::move(inner));
        co_await std::move(running);
    };
    auto transacting = database_->transaction<void>(std::move(action), std::move(transaction));
    co_await std::move(transacting);
}

QCoro::Task<Json> OfflineInventoryReconciliation::read(OfflineProjectionRecord record) const {
    const auto sealed = nlohmann::json::parse(record.encryptedData);
    const std::string recordId = record.key();
    std::function<OfflineEncryptionContext()> context = [this, recordId] {
        return OfflineEncryptionContext{deviceId_, branchId_, "offline-projection", recordId};
    };
    auto opening = cipher_->decryptJson(sealed, std::move(context));
    const std::string text = co_await std::move(opening);
    Json document = Json::parse(text);
    if (!document.is_object()) co_return Json::object();
    co_return document;
}

QCoro::Task<void> OfflineInventoryReconciliation::write(std::string partition, std::string entityType,
                                                        std::string entityId, std::int64_t version, Json document,
                                                        bool tombstone, std::optional<std::string> pending,
                                                        OfflineTransaction transaction) const {
    OfflineEncryptionContext context{deviceId_, branchId_, "offline-projection",
                                     partition + ":" + entityType + ":" + entityId};
    auto sealing = cipher_->encryptString(document.dump(), std::move(context));
    const OfflineEncryptedValue sealed = co_await std::move(sealing);
    OfflineProjectionWrite row{
        std::move(partition), std::move(entityType), std::move(entityId), version, sealed.toJson().dump(), tombstone};
    auto writing =
        writeReconciledInventoryProjection(*database_, std::move(row), std::move(pending), std::move(transaction));
    co_await std::move(writing);
}

QCoro::Task<std::optional<std::string>> OfflineInventoryReconciliation::pending(std::optional<std::string> mutationId,
                                                                                OfflineTransaction transaction) const {
    if (!mutationId) co_return std::nullopt;
    auto entryRead = database_->projection(kInventory, kJournalType, *mutationId, transaction);
    const auto entry = co_await std::move(entryRead);
    if (entry) {
        auto reading = read(*entry);
        const Json document = co_await std::move(reading);
        if (isCompleted(document)) co_return std::nullopt;
    }
    auto outboxRead = database_->mutation(*mutationId, transaction);
    const auto outbox = co_await std::move(outboxRead);
    if (!outbox) co_return std::nullopt;
    switch (outbox->status) {
    case OfflineMutationStatus::applied:
    case OfflineMutationStatus::replayed:
    case OfflineMutationStatus::resolved: co_return std::nullopt;
    default: break;
    }
    co_return mutationId;
}

QCoro::Task<void> OfflineInventoryReconciliation::run(std::vector<nlohmann::json> planningStates,
                                                      OfflineTransaction transaction) {
    auto stateRead = readStoredState(transaction);
    StoredState stored = co_await std::move(stateRead);
    auto journalRead = readOpenJournal(transaction);
    std::vector<OfflineJournalEntry> open = co_await std::move(journalRead);

    const bool journalOpen = !open.empty();
    OfflineInventoryFold fold = foldInventoryPlanningStates(
        std::move(stored.document), usableInventoryPlanningStates(planningStates, branchId_), journalOpen, deviceId_);
    if (fold.state.empty()) co_return;  // nothing known about this branch's stock yet
    fold.storeEffects();

    OfflineJournalSplit split = splitJournalEntries(std::move(open), fold);
    auto closing = closeJournalEntries(std::move(split.contained), transaction);
    co_await std::move(closing);
    const OfflineInventoryPendingTotals totals = totalPendingInventory(split.pending);

    Json& state = fold.state;
    Json levels = state.contains("inventoryLevels") && state["inventoryLevels"].is_array() ? state["inventoryLevels"]
                                                                                           : Json::array();
    auto rebuilding = rebuildProducts(std::move(levels), totals, split.pendingIds, transaction);
    state["inventoryLevels"] = co_await std::move(rebuilding);

    Json capturedAt = state.contains("capturedAt") ? state["capturedAt"] : Json();
    auto snapshotWrite = writeConsignmentSnapshot(rebuiltSupplierLots(state, totals), std::move(capturedAt),
                                                  totals.lastLotMutation, split.pendingIds, transaction);
    co_await std::move(snapshotWrite);

    const std::int64_t stateVersion = stored.version ? *stored.version + 1 : 1;
    auto stateWrite =
        write(kInventory, kStateType, branchId_, stateVersion, std::move(state), false, std::nullopt, transaction);
    co_await std::move(stateWrite);
}

QCoro::Task<OfflineInventoryReconciliation::StoredState> OfflineInventoryReconciliation::readStoredState(
    OfflineTransaction transaction) const {
    auto stateRead = database_->projection(kInventory, kStateType, branchId_, std::move(transaction));
    const auto record = co_await std::move(stateRead);
    StoredState stored;
    if (!record) co_return stored;
    auto reading = read(*record);
    stored.document = co_await std::move(reading);
    stored.version = record->version;
    co_return stored;
}

QCoro::Task<std::vector<OfflineJournalEntry>> OfflineInventoryReconciliation::readOpenJournal(
    OfflineTransaction transaction) const {
    auto journalRead = database_->projections(kInventory, std::string(kJournalType), false, std::move(transaction));
    const auto journal = co_await std::move(journalRead);
    std::vector<OfflineJournalEntry> open;
    for (const auto& record : journal) {
        if (record.tombstone) continue;
        auto reading = read(record);
        Json document = co_await std::move(reading);
        if (isCompleted(document)) continue;
        open.push_back({record.entityId, record.version, std::move(document)});
    }
    co_return open;
}

// Closed for good: marked completed and tombstoned, its version kept and no longer pinned.
QCoro::Task<void> OfflineInventoryReconciliation::closeJournalEntries(std::vector<OfflineJournalEntry> contained,
                                                                      OfflineTransaction transaction) const {
    for (auto& entry : contained) {
        Json closed = std::move(entry.document);
        closed["completed"] = true;
        auto writing = write(kInventory, kJournalType, entry.mutationId, entry.version, std::move(closed), true,
                             std::nullopt, transaction);
        co_await std::move(writing);
    }
}

QCoro::Task<Json> OfflineInventoryReconciliation::rebuildProducts(Json levels, OfflineInventoryPendingTotals totals,
                                                                  std::set<std::string> pendingIds,
                                                                  OfflineTransaction transaction) const {
    for (auto& authoritative : levels) {
        if (!authoritative.is_object() || !authoritative.contains("productId") ||
            !authoritative["productId"].is_string()) {
            continue;
        }
        const std::string productId = authoritative["productId"].get<std::string>();
        auto productRead = database_->projection("catalog", "product", productId, transaction);
        const auto product = co_await std::move(productRead);
        if (!product || product->tombstone) continue;
        auto pendingTest = pending(product->pendingMutationId, transaction);
        const auto ownPending = co_await std::move(pendingTest);
        if (ownPending && !pendingIds.count(*ownPending)) continue;  // another change still owns the product

        auto reading = read(*product);
        Json document = co_await std::move(reading);
        auto rebuild = planProductRebuild(std::move(document), authoritative, totals, branchId_, ownPending);
        if (rebuild.kind == OfflineProductRebuild::Kind::keepProduct) continue;
        const auto pin =
            rebuild.kind == OfflineProductRebuild::Kind::markRequired ? product->pendingMutationId : rebuild.pin;
        auto writing = write("catalog", "product", productId, product->version, std::move(rebuild.document), false, pin,
                             transaction);
        co_await std::move(writing);
    }
    co_return levels;
}

QCoro::Task<void> OfflineInventoryReconciliation::writeConsignmentSnapshot(Json lots, Json capturedAt,
                                                                           std::optional<std::string> lastLotMutation,
                                                                           std::set<std::string> pendingIds,
                                                                           OfflineTransaction transaction) const {
    auto snapshotRead = database_->projection(kInventory, kSnapshotType, branchId_, transaction);
    const auto snapshot = co_await std::move(snapshotRead);
    std::optional<std::string> snapshotPin;
    if (snapshot) {
        auto pendingTest = pending(snapshot->pendingMutationId, transaction);
        snapshotPin = co_await std::move(pendingTest);
    }
    if (snapshotPin && !pendingIds.count(*snapshotPin)) co_return;  // another change still owns the snapshot
    Json document = Json::object();
    if (snapshot) {
        auto reading = read(*snapshot);
        document = co_await std::move(reading);
    }
    document["stock"] = std::move(lots);
    document["stockComplete"] = true;
    document["stockCapturedAt"] = std::move(capturedAt);
    auto writing = write(kInventory, kSnapshotType, branchId_, snapshot ? snapshot->version : 0, std::move(document),
                         false, std::move(lastLotMutation), transaction);
    co_await std::move(writing);
}

}  // namespace norvek::offline
