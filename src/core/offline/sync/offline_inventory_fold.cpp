#include "core/offline/sync/offline_inventory_fold.h"

#include "core/formatting/json_number.h"
#include "core/observability/iso_instant.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace norvek::offline {
namespace {

using Json = nlohmann::ordered_json;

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
    if (!document.is_object()) return std::nullopt;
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

bool hasEffectLists(const Json& planning) {
    return member(planning, "appliedStockMutationKeys").is_array() &&
           member(planning, "completedSaleUploadIds").is_array() && member(planning, "completedRefundKeys").is_array();
}

void addEffects(OfflineInventoryFold& fold, const Json& planning) {
    fold.appliedKeys.addAll(ids(member(planning, "appliedStockMutationKeys")));
    fold.completedSales.addAll(ids(member(planning, "completedSaleUploadIds")));
    fold.completedSales.addAll(ids(member(planning, "cancelledSaleUploadIds")));
    fold.refundKeys.addAll(ids(member(planning, "completedRefundKeys")));
    if (const auto acknowledged = textOf(planning, "acknowledgedMutationId")) {
        fold.appliedKeys.add(fold.deviceId + std::string(1, '\0') + *acknowledged);
    }
    if (member(planning, "effectType") == Json("sale")) {
        if (const auto uploadId = textOf(planning, "uploadId")) fold.completedSales.add(*uploadId);
    }
}

Json mergedLevels(const Json& state, const Json& planning) {
    KeyedRows levels(member(state, "inventoryLevels"), "productId");
    const Json& planningLevels = member(planning, "inventoryLevels");
    if (planningLevels.is_array()) {
        for (const auto& row : planningLevels) {
            const Json* existing = levels.find(row);
            if (!existing ||
                lenientInventoryNumber(member(row, "version")) > lenientInventoryNumber(member(*existing, "version"))) {
                levels.put(row);
            }
        }
    }
    return levels.toJson();
}

Json mergedLots(const Json& state, const Json& planning) {
    KeyedRows lots(member(state, "stock"), "id");
    const Json& planningLots = member(planning, "stock");
    if (planningLots.is_array()) {
        for (const auto& lot : planningLots) {
            if (!isLotRevision(member(lot, "version"))) {
                throw OfflineInventoryReconciliationException(
                    OfflineInventoryReconciliationException::kLotRevisionRequired);
            }
        }
        for (const auto& lot : planningLots) {
            const Json* existing = lots.find(lot);
            if (!existing ||
                member(lot, "version").get<double>() > lenientInventoryNumber(member(*existing, "version"))) {
                lots.put(lot);
            }
        }
    }
    return lots.toJson();
}

// The planning state, carrying the merged levels and lots and the later of the two captures.
Json mergedState(const Json& state, const Json& planning, core::IsoInstant capturedAt) {
    Json merged = planning;
    merged["inventoryLevels"] = mergedLevels(state, planning);
    merged["stock"] = mergedLots(state, planning);
    const auto stateCapture = capturedAtOf(state);
    merged["capturedAt"] = stateCapture && *stateCapture > capturedAt ? state["capturedAt"] : planning["capturedAt"];
    return merged;
}

}  // namespace

void OfflineOrderedIds::add(const std::string& id) {
    if (seen_.insert(id).second) order_.push_back(id);
}

void OfflineOrderedIds::addAll(const std::vector<std::string>& list) {
    for (const auto& id : list) add(id);
}

bool OfflineInventoryFold::contains(const Json& entry) const {
    const auto action = textOf(entry, "action");
    const auto uploadId = textOf(entry, "uploadId");
    const auto mutationId = textOf(entry, "mutationId");
    if (mutationId && appliedKeys.contains(deviceId + std::string(1, '\0') + *mutationId)) return true;
    if (action && kSaleActions.count(*action) && uploadId && completedSales.contains(*uploadId)) return true;
    if (action == "refund.batch_v1") {
        const auto refundId = textOf(entry, "refundId");
        if (uploadId && refundId) return refundKeys.contains(*uploadId + std::string(1, '\0') + *refundId);
    }
    return false;
}

void OfflineInventoryFold::storeEffects() {
    state["appliedStockMutationKeys"] = appliedKeys.toJson();
    state["completedSaleUploadIds"] = completedSales.toJson();
    state["completedRefundKeys"] = refundKeys.toJson();
}

double lenientInventoryNumber(const Json& value) {
    if (value.is_number()) return value.get<double>();
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    double parsed = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (begin != end && *begin == '+') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, parsed);
    if (ec != std::errc() || ptr != end || !std::isfinite(parsed)) return 0;
    return parsed;
}

Json inventoryQuantityJson(double value) {
    if (std::isfinite(value) && std::floor(value) == value && std::fabs(value) <= kMaxSafeInteger) {
        return Json(static_cast<std::int64_t>(value));
    }
    return Json(core::shortestDoubleText(value));
}

std::vector<Json> usableInventoryPlanningStates(const std::vector<nlohmann::json>& planningStates,
                                                const std::string& branchId) {
    std::vector<Json> kept;
    for (const auto& raw : planningStates) {
        Json candidate = raw;
        if (!candidate.is_object()) continue;
        if (member(candidate, "branchId") != Json(branchId)) continue;
        if (member(candidate, "complete") != Json(true)) continue;
        const Json& status = member(candidate, "inventoryStatus");
        if (!status.is_null() && status != Json("completed")) continue;
        kept.push_back(std::move(candidate));
    }
    // A plain text order; an absent capture compares as the text "null".
    const auto captureText = [](const Json& document) {
        const Json& value = member(document, "capturedAt");
        return value.is_string() ? value.get<std::string>() : value.dump();
    };
    std::stable_sort(kept.begin(), kept.end(),
                     [&](const Json& a, const Json& b) { return captureText(a) < captureText(b); });
    return kept;
}

OfflineInventoryFold foldInventoryPlanningStates(Json storedState, const std::vector<Json>& planningStates,
                                                 bool journalOpen, std::string deviceId) {
    OfflineInventoryFold fold;
    fold.deviceId = std::move(deviceId);
    fold.appliedKeys.addAll(ids(member(storedState, "appliedStockMutationKeys")));
    fold.completedSales.addAll(ids(member(storedState, "completedSaleUploadIds")));
    fold.refundKeys.addAll(ids(member(storedState, "completedRefundKeys")));
    fold.state = std::move(storedState);
    for (const auto& planning : planningStates) {
        if (journalOpen && !hasEffectLists(planning)) continue;
        addEffects(fold, planning);
        if (const auto capturedAt = capturedAtOf(planning)) fold.state = mergedState(fold.state, planning, *capturedAt);
    }
    return fold;
}

OfflineJournalSplit splitJournalEntries(std::vector<OfflineJournalEntry> open, const OfflineInventoryFold& fold) {
    OfflineJournalSplit split;
    for (auto& entry : open) {
        (fold.contains(entry.document) ? split.contained : split.pending).push_back(std::move(entry));
    }
    std::stable_sort(split.pending.begin(), split.pending.end(),
                     [](const OfflineJournalEntry& a, const OfflineJournalEntry& b) {
                         return lenientInventoryNumber(member(a.document, "sequence")) <
                                lenientInventoryNumber(member(b.document, "sequence"));
                     });
    for (const auto& entry : split.pending) split.pendingIds.insert(entry.mutationId);
    return split;
}

OfflineInventoryPendingTotals totalPendingInventory(const std::vector<OfflineJournalEntry>& pendingInOrder) {
    OfflineInventoryPendingTotals totals;
    for (const auto& entry : pendingInOrder) {
        const auto action = textOf(entry.document, "action");
        const bool rebuildable = action && kRebuildableActions.count(*action);
        const Json& productDeltas = member(entry.document, "productDeltas");
        if (productDeltas.is_object()) {
            for (const auto& [productId, quantity] : productDeltas.items()) {
                totals.productDelta[productId] += lenientInventoryNumber(quantity);
                totals.productLastMutation[productId] = entry.mutationId;
                if (!rebuildable) totals.notRebuildable.insert(productId);
            }
        }
        const Json& lotDeltas = member(entry.document, "lotDeltas");
        if (lotDeltas.is_object() && !lotDeltas.empty()) {
            for (const auto& [lotId, quantity] : lotDeltas.items()) {
                if (!totals.lotDelta.count(lotId)) totals.lotOrder.push_back(lotId);
                totals.lotDelta[lotId] += lenientInventoryNumber(quantity);
            }
            totals.lastLotMutation = entry.mutationId;
        }
        const Json& lotDocuments = member(entry.document, "lotDocuments");
        if (lotDocuments.is_object()) {
            for (const auto& [lotId, document] : lotDocuments.items()) {
                totals.lotDocuments[lotId] = document.is_object() ? document : Json::object();
            }
        }
    }
    return totals;
}

OfflineProductRebuild planProductRebuild(Json product, Json& authoritative, const OfflineInventoryPendingTotals& totals,
                                         const std::string& branchId, std::optional<std::string> ownPending) {
    const std::string productId = textOf(authoritative, "productId").value_or("");
    OfflineProductRebuild rebuild;
    if (totals.notRebuildable.count(productId)) {
        product["offlineInventoryReconciliationRequired"] = true;
        rebuild.kind = OfflineProductRebuild::Kind::markRequired;
        rebuild.document = std::move(product);
        return rebuild;
    }
    Json otherRows = Json::array();
    std::vector<Json> branchRows;
    const Json& productLevels = member(product, "inventoryLevels");
    if (productLevels.is_array()) {
        for (const auto& row : productLevels) {
            if (member(row, "branchId") == Json(branchId)) {
                branchRows.push_back(row);
            } else {
                otherRows.push_back(row);
            }
        }
    }
    if (branchRows.size() > 1) {
        throw OfflineInventoryReconciliationException(OfflineInventoryReconciliationException::kInvalidState);
    }
    if (branchRows.size() == 1 && lenientInventoryNumber(member(branchRows.front(), "version")) >
                                      lenientInventoryNumber(member(authoritative, "version"))) {
        authoritative["onHand"] = member(branchRows.front(), "onHand");
        authoritative["version"] = member(branchRows.front(), "version");
        rebuild.kind = OfflineProductRebuild::Kind::keepProduct;
        return rebuild;
    }
    const auto delta = totals.productDelta.find(productId);
    const double onHand = lenientInventoryNumber(member(authoritative, "onHand")) +
                          (delta == totals.productDelta.end() ? 0.0 : delta->second);
    Json row = Json::object();
    row["branchId"] = branchId;
    row["version"] = member(authoritative, "version");
    row["onHand"] = inventoryQuantityJson(onHand);
    otherRows.push_back(std::move(row));
    product["inventoryLevels"] = std::move(otherRows);
    product["offlineInventoryReconciliationRequired"] = false;
    rebuild.kind = OfflineProductRebuild::Kind::rewrite;
    rebuild.document = std::move(product);
    const auto last = totals.productLastMutation.find(productId);
    rebuild.pin = last != totals.productLastMutation.end() ? std::optional<std::string>(last->second) : ownPending;
    return rebuild;
}

Json rebuiltSupplierLots(const Json& state, const OfflineInventoryPendingTotals& totals) {
    std::vector<Json> lots;
    std::map<std::string, std::size_t> lotIndex;
    const Json& stateLots = member(state, "stock");
    if (stateLots.is_array()) {
        for (const auto& lot : stateLots) {
            const auto id = textOf(lot, "id");
            if (!id)
                throw OfflineInventoryReconciliationException(OfflineInventoryReconciliationException::kInvalidState);
            lotIndex[*id] = lots.size();
            lots.push_back(lot);
        }
    }
    for (const auto& lotId : totals.lotOrder) {
        const double delta = totals.lotDelta.at(lotId);
        if (const auto it = lotIndex.find(lotId); it != lotIndex.end()) {
            Json& lot = lots[it->second];
            lot["remainingQuantity"] =
                inventoryQuantityJson(lenientInventoryNumber(member(lot, "remainingQuantity")) + delta);
            continue;
        }
        const auto document = totals.lotDocuments.find(lotId);
        if (document == totals.lotDocuments.end()) {
            throw OfflineInventoryReconciliationException(OfflineInventoryReconciliationException::kLotSourceMissing);
        }
        Json lot = document->second;
        lot["remainingQuantity"] = inventoryQuantityJson(delta);
        lotIndex[lotId] = lots.size();
        lots.push_back(std::move(lot));
    }
    return Json(lots);
}

}  // namespace norvek::offline
