#include "core/offline/sync/offline_inventory_reconciliation.h"

#include "core/formatting/json_number.h"
#include "core/observability/iso_instant.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>

namespace norvek::offline {
namespace {

using Json = nlohmann::ordered_json;

constexpr char kInventory[] = "inventory";
constexpr char kStateType[] = "authoritative_inventory_state";
constexpr char kJournalType[] = "physical_inventory_journal";
constexpr char kSnapshotType[] = "consignment_snapshot";
constexpr double kMaxSafeInteger = 9'007'199'254'740'991.0;

const std::set<std::string> kSaleActions = {"cash.complete_v2", "session.snapshot_v1", "lan.cash-continuation.v1"};
const std::set<std::string> kRebuildableActions = {"cash.complete_v2",         "session.snapshot_v1",
                                                   "lan.cash-continuation.v1", "refund.batch_v1",
                                                   "consignment.receive_v1",   "consignment.movement_v1"};

// The text elements of a list; nothing for anything else.
std::vector<std::string> ids(const Json& value) {
    std::vector<std::string> out;
    if (!value.is_array()) return out;
    for (const auto& element : value) {
        if (element.is_string()) out.push_back(element.get<std::string>());
    }
    return out;
}

std::optional<std::string> textOf(const Json& document, const char* key) {
    const auto it = document.find(key);
    if (it == document.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

const Json& member(const Json& document, const char* key) {
    static const Json none;
    if (!document.is_object()) return none;
    const auto it = document.find(key);
    return it == document.end() ? none : *it;
}

// Ids in the order they were first added.
class OrderedIds {
public:
    void add(const std::string& id) {
        if (seen_.insert(id).second) order_.push_back(id);
    }
    void addAll(const std::vector<std::string>& list) {
        for (const auto& id : list) add(id);
    }
    bool contains(const std::string& id) const { return seen_.count(id) > 0; }
    Json toJson() const { return Json(order_); }

private:
    std::vector<std::string> order_;
    std::set<std::string> seen_;
};

std::optional<core::IsoInstant> capturedAtOf(const Json& document) {
    const auto text = textOf(document, "capturedAt");
    if (!text) return std::nullopt;
    return core::parseIsoInstant(*text);
}

// Rows keyed by one member; rows of a new key go after the existing ones.
class KeyedRows {
public:
    explicit KeyedRows(const Json& rows, const char* keyName) : keyName_(keyName) {
        if (!rows.is_array()) return;
        for (const auto& row : rows) put(row);
    }
    void put(const Json& row) {
        const std::string key = member(row, keyName_).dump();
        const auto it = index_.find(key);
        if (it == index_.end()) {
            index_[key] = rows_.size();
            rows_.push_back(row);
        } else {
            rows_[it->second] = row;
        }
    }
    const Json* find(const Json& row) const {
        const auto it = index_.find(member(row, keyName_).dump());
        return it == index_.end() ? nullptr : &rows_[it->second];
    }
    Json toJson() const { return Json(rows_); }

private:
    const char* keyName_;
    std::vector<Json> rows_;
    std::map<std::string, std::size_t> index_;
};

bool isLotRevision(const Json& version) {
    if (version.is_number_unsigned()) return true;
    if (version.is_number_integer()) return version.get<std::int64_t>() >= 0;
    if (version.is_number_float()) {
        const double v = version.get<double>();
        return std::isfinite(v) && v >= 0 && std::floor(v) == v;
    }
    return false;
}

struct PendingTotals {
    std::map<std::string, double> productDelta;
    std::map<std::string, std::string> productLastMutation;
    std::set<std::string> notRebuildable;
    std::map<std::string, double> lotDelta;
    std::vector<std::string> lotOrder;  // lot ids in first-seen order
    std::optional<std::string> lastLotMutation;
    std::map<std::string, Json> lotDocuments;
};

}  // namespace

OfflineInventoryReconciliation::OfflineInventoryReconciliation(OfflineDatabase& database, const OfflineCipher& cipher,
                                                               std::string deviceId, std::string branchId)
    : database_(&database), cipher_(&cipher), deviceId_(std::move(deviceId)), branchId_(std::move(branchId)) {}

double OfflineInventoryReconciliation::lenientNumber(const Json& value) {
    if (value.is_number()) return value.get<double>();
    std::string text;
    if (value.is_string()) {
        text = value.get<std::string>();
    } else {
        text = value.dump();
    }
    double parsed = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (begin != end && *begin == '+') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, parsed);
    if (ec != std::errc() || ptr != end || !std::isfinite(parsed)) return 0;
    return parsed;
}

Json OfflineInventoryReconciliation::quantityJson(double value) {
    if (std::isfinite(value) && std::floor(value) == value && std::fabs(value) <= kMaxSafeInteger) {
        return Json(static_cast<std::int64_t>(value));
    }
    return Json(core::shortestDoubleText(value));
}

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
        if (member(document, "completed") == Json(true)) co_return std::nullopt;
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
    // 1. The stored authoritative state.
    auto stateRead = database_->projection(kInventory, kStateType, branchId_, transaction);
    const auto storedState = co_await std::move(stateRead);
    Json state = Json::object();
    if (storedState) {
        auto reading = read(*storedState);
        state = co_await std::move(reading);
    }

    // 2. Usable planning states of this branch, oldest capture first.
    std::vector<Json> kept;
    for (const auto& raw : planningStates) {
        Json candidate = raw;
        if (!candidate.is_object()) continue;
        if (member(candidate, "branchId") != Json(branchId_)) continue;
        if (member(candidate, "complete") != Json(true)) continue;
        const Json& status = member(candidate, "inventoryStatus");
        if (!status.is_null() && status != Json("completed")) continue;
        kept.push_back(std::move(candidate));
    }
    auto captureText = [](const Json& document) {
        const Json& value = member(document, "capturedAt");
        return value.is_string() ? value.get<std::string>() : value.dump();
    };
    std::stable_sort(kept.begin(), kept.end(),
                     [&](const Json& a, const Json& b) { return captureText(a) < captureText(b); });

    // 3. Open journal entries.
    struct Entry {
        OfflineProjectionRecord record;
        Json document;
    };
    std::vector<Entry> open;
    auto journalRead = database_->projections(kInventory, std::string(kJournalType), false, transaction);
    const auto journal = co_await std::move(journalRead);
    for (const auto& record : journal) {
        if (record.tombstone) continue;
        auto reading = read(record);
        Json document = co_await std::move(reading);
        if (member(document, "completed") == Json(true)) continue;
        open.push_back({record, std::move(document)});
    }

    // 4. What the stored state already contains.
    OrderedIds appliedKeys;
    OrderedIds completedSales;
    OrderedIds refundKeys;
    appliedKeys.addAll(ids(member(state, "appliedStockMutationKeys")));
    completedSales.addAll(ids(member(state, "completedSaleUploadIds")));
    refundKeys.addAll(ids(member(state, "completedRefundKeys")));

    // 5. Fold in the planning states.
    const std::string keyPrefix = deviceId_ + std::string(1, '\0');
    for (const auto& planning : kept) {
        if (!open.empty() && (!member(planning, "appliedStockMutationKeys").is_array() ||
                              !member(planning, "completedSaleUploadIds").is_array() ||
                              !member(planning, "completedRefundKeys").is_array())) {
            continue;
        }
        appliedKeys.addAll(ids(member(planning, "appliedStockMutationKeys")));
        completedSales.addAll(ids(member(planning, "completedSaleUploadIds")));
        completedSales.addAll(ids(member(planning, "cancelledSaleUploadIds")));
        refundKeys.addAll(ids(member(planning, "completedRefundKeys")));
        if (const auto acknowledged = textOf(planning, "acknowledgedMutationId"))
            appliedKeys.add(keyPrefix + *acknowledged);
        if (member(planning, "effectType") == Json("sale")) {
            if (const auto uploadId = textOf(planning, "uploadId")) completedSales.add(*uploadId);
        }
        const auto capturedAt = capturedAtOf(planning);
        if (!capturedAt) continue;

        KeyedRows levels(member(state, "inventoryLevels"), "productId");
        const Json& planningLevels = member(planning, "inventoryLevels");
        if (planningLevels.is_array()) {
            for (const auto& row : planningLevels) {
                const Json* existing = levels.find(row);
                if (!existing || lenientNumber(member(row, "version")) > lenientNumber(member(*existing, "version"))) {
                    levels.put(row);
                }
            }
        }
        KeyedRows lots(member(state, "stock"), "id");
        const Json& planningLots = member(planning, "stock");
        if (planningLots.is_array()) {
            for (const auto& lot : planningLots) {
                if (!isLotRevision(member(lot, "version"))) {
                    throw OfflineInventoryReconciliationException(kLotRevisionRequired);
                }
            }
            for (const auto& lot : planningLots) {
                const Json* existing = lots.find(lot);
                if (!existing || member(lot, "version").get<double>() > lenientNumber(member(*existing, "version"))) {
                    lots.put(lot);
                }
            }
        }
        Json merged = planning;
        merged["inventoryLevels"] = levels.toJson();
        merged["stock"] = lots.toJson();
        const auto stateCapture = capturedAtOf(state);
        merged["capturedAt"] =
            stateCapture && *stateCapture > *capturedAt ? state["capturedAt"] : planning["capturedAt"];
        state = std::move(merged);
    }

    // 6. Nothing known about this branch's stock yet.
    if (state.empty()) co_return;

    // 7.
    state["appliedStockMutationKeys"] = appliedKeys.toJson();
    state["completedSaleUploadIds"] = completedSales.toJson();
    state["completedRefundKeys"] = refundKeys.toJson();

    // 8. Close the entries whose effect the state contains.
    std::vector<Entry> pendingEntries;
    for (auto& entry : open) {
        const Json& document = entry.document;
        const auto action = textOf(document, "action");
        const auto uploadId = textOf(document, "uploadId");
        const auto mutationId = textOf(document, "mutationId");
        bool contained = mutationId && appliedKeys.contains(keyPrefix + *mutationId);
        if (!contained && action && kSaleActions.count(*action) && uploadId)
            contained = completedSales.contains(*uploadId);
        if (!contained && action == "refund.batch_v1") {
            const auto refundId = textOf(document, "refundId");
            if (uploadId && refundId) contained = refundKeys.contains(*uploadId + std::string(1, '\0') + *refundId);
        }
        if (!contained) {
            pendingEntries.push_back(std::move(entry));
            continue;
        }
        Json closed = document;
        closed["completed"] = true;
        {
            auto writing = write(kInventory, kJournalType, entry.record.entityId, entry.record.version,
                                 std::move(closed), true, std::nullopt, transaction);
            co_await std::move(writing);
        }
    }
    std::stable_sort(pendingEntries.begin(), pendingEntries.end(), [](const Entry& a, const Entry& b) {
        return lenientNumber(member(a.document, "sequence")) < lenientNumber(member(b.document, "sequence"));
    });
    std::set<std::string> pendingIds;
    for (const auto& entry : pendingEntries) pendingIds.insert(entry.record.entityId);

    // 9. What the pending entries still add or remove.
    PendingTotals totals;
    for (const auto& entry : pendingEntries) {
        const auto action = textOf(entry.document, "action");
        const bool rebuildable = action && kRebuildableActions.count(*action);
        const Json& productDeltas = member(entry.document, "productDeltas");
        if (productDeltas.is_object()) {
            for (const auto& [productId, quantity] : productDeltas.items()) {
                totals.productDelta[productId] += lenientNumber(quantity);
                totals.productLastMutation[productId] = entry.record.entityId;
                if (!rebuildable) totals.notRebuildable.insert(productId);
            }
        }
        const Json& lotDeltas = member(entry.document, "lotDeltas");
        if (lotDeltas.is_object() && !lotDeltas.empty()) {
            for (const auto& [lotId, quantity] : lotDeltas.items()) {
                if (!totals.lotDelta.count(lotId)) totals.lotOrder.push_back(lotId);
                totals.lotDelta[lotId] += lenientNumber(quantity);
            }
            totals.lastLotMutation = entry.record.entityId;
        }
        const Json& lotDocuments = member(entry.document, "lotDocuments");
        if (lotDocuments.is_object()) {
            for (const auto& [lotId, document] : lotDocuments.items()) {
                totals.lotDocuments[lotId] = document.is_object() ? document : Json::object();
            }
        }
    }

    // 10. Rebuild each product of the authoritative levels.
    Json levels = member(state, "inventoryLevels").is_array() ? state["inventoryLevels"] : Json::array();
    for (auto& authoritative : levels) {
        const auto productId = textOf(authoritative, "productId");
        if (!productId) continue;
        auto productRead = database_->projection("catalog", "product", *productId, transaction);
        const auto product = co_await std::move(productRead);
        if (!product || product->tombstone) continue;
        auto pendingTest = pending(product->pendingMutationId, transaction);
        const auto ownPending = co_await std::move(pendingTest);
        if (ownPending && !pendingIds.count(*ownPending)) continue;

        auto reading = read(*product);
        Json document = co_await std::move(reading);
        if (totals.notRebuildable.count(*productId)) {
            document["offlineInventoryReconciliationRequired"] = true;
            {
                auto writing = write("catalog", "product", *productId, product->version, std::move(document), false,
                                     product->pendingMutationId, transaction);
                co_await std::move(writing);
            }
            continue;
        }
        Json otherRows = Json::array();
        std::vector<Json> branchRows;
        const Json& productLevels = member(document, "inventoryLevels");
        if (productLevels.is_array()) {
            for (const auto& row : productLevels) {
                if (member(row, "branchId") == Json(branchId_)) {
                    branchRows.push_back(row);
                } else {
                    otherRows.push_back(row);
                }
            }
        }
        if (branchRows.size() > 1) throw OfflineInventoryReconciliationException(kInvalidState);
        if (branchRows.size() == 1 &&
            lenientNumber(member(branchRows.front(), "version")) > lenientNumber(member(authoritative, "version"))) {
            authoritative["onHand"] = member(branchRows.front(), "onHand");
            authoritative["version"] = member(branchRows.front(), "version");
            continue;
        }
        const auto delta = totals.productDelta.find(*productId);
        const double onHand =
            lenientNumber(member(authoritative, "onHand")) + (delta == totals.productDelta.end() ? 0.0 : delta->second);
        Json row = Json::object();
        row["branchId"] = branchId_;
        row["version"] = member(authoritative, "version");
        row["onHand"] = quantityJson(onHand);
        otherRows.push_back(std::move(row));
        document["inventoryLevels"] = std::move(otherRows);
        document["offlineInventoryReconciliationRequired"] = false;
        std::optional<std::string> pin;
        if (const auto last = totals.productLastMutation.find(*productId); last != totals.productLastMutation.end()) {
            pin = last->second;
        } else {
            pin = ownPending;
        }
        {
            auto writing = write("catalog", "product", *productId, product->version, std::move(document), false,
                                 std::move(pin), transaction);
            co_await std::move(writing);
        }
    }
    // 11.
    state["inventoryLevels"] = std::move(levels);

    // 12. The supplier lots, rebuilt the same way.
    const Json& stateLots = member(state, "stock");
    std::vector<Json> lots;
    std::map<std::string, std::size_t> lotIndex;
    if (stateLots.is_array()) {
        for (const auto& lot : stateLots) {
            const auto id = textOf(lot, "id");
            if (!lot.is_object() || !id) throw OfflineInventoryReconciliationException(kInvalidState);
            lotIndex[*id] = lots.size();
            lots.push_back(lot);
        }
    }
    for (const auto& lotId : totals.lotOrder) {
        const double delta = totals.lotDelta[lotId];
        if (const auto it = lotIndex.find(lotId); it != lotIndex.end()) {
            Json& lot = lots[it->second];
            lot["remainingQuantity"] = quantityJson(lenientNumber(member(lot, "remainingQuantity")) + delta);
            continue;
        }
        const auto document = totals.lotDocuments.find(lotId);
        if (document == totals.lotDocuments.end()) throw OfflineInventoryReconciliationException(kLotSourceMissing);
        Json lot = document->second;
        lot["remainingQuantity"] = quantityJson(delta);
        lotIndex[lotId] = lots.size();
        lots.push_back(std::move(lot));
    }
    auto snapshotRead = database_->projection(kInventory, kSnapshotType, branchId_, transaction);
    const auto snapshot = co_await std::move(snapshotRead);
    std::optional<std::string> snapshotPin;
    if (snapshot) {
        auto pendingTest = pending(snapshot->pendingMutationId, transaction);
        snapshotPin = co_await std::move(pendingTest);
    }
    if (!snapshotPin || pendingIds.count(*snapshotPin)) {
        Json document = Json::object();
        if (snapshot) {
            auto reading = read(*snapshot);
            document = co_await std::move(reading);
        }
        document["stock"] = Json(lots);
        document["stockComplete"] = true;
        document["stockCapturedAt"] = member(state, "capturedAt");
        {
            auto writing = write(kInventory, kSnapshotType, branchId_, snapshot ? snapshot->version : 0,
                                 std::move(document), false, totals.lastLotMutation, transaction);
            co_await std::move(writing);
        }
    }

    // 13.
    const std::int64_t stateVersion = storedState ? storedState->version + 1 : 1;
    {
        auto writing =
            write(kInventory, kStateType, branchId_, stateVersion, std::move(state), false, std::nullopt, transaction);
        co_await std::move(writing);
    }
}

}  // namespace norvek::offline
