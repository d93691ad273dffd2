#pragma once

#include "core/common/pos_exception.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The decisions of the inventory reconciliation, apart from the replica it reads and writes.
namespace norvek::offline {

// The back office's inventory acknowledgement cannot be brought into the replica; the run
// wrote nothing (it is one transaction, or a savepoint of the caller's).
class OfflineInventoryReconciliationException : public core::PosException {
public:
    using PosException::PosException;

    static constexpr char kLotRevisionRequired[] =
        "Supplier inventory acknowledgement requires an authoritative lot revision.";
    static constexpr char kLotSourceMissing[] = "An unresolved supplier lot has no retained stock source.";
    static constexpr char kInvalidState[] = "The stored offline inventory state is invalid.";
};

// Ids in the order they were first added.
class OfflineOrderedIds {
public:
    void add(const std::string& id);
    void addAll(const std::vector<std::string>& list);
    bool contains(const std::string& id) const { return seen_.count(id) > 0; }
    nlohmann::ordered_json toJson() const { return nlohmann::ordered_json(order_); }

private:
    std::vector<std::string> order_;
    std::set<std::string> seen_;
};

// An open physical inventory journal entry; its entity id is its mutation id.
struct OfflineJournalEntry {
    std::string mutationId;
    std::int64_t version = 0;
    nlohmann::ordered_json document;
};

// The authoritative state with the acknowledged planning states folded in, and the stock
// effects it contains.
struct OfflineInventoryFold {
    nlohmann::ordered_json state;
    std::string deviceId;  // an applied key is the device id, U+0000 and the mutation id
    OfflineOrderedIds appliedKeys;
    OfflineOrderedIds completedSales;
    OfflineOrderedIds refundKeys;

    // Whether the state already counts the effect of this journal entry's document.
    bool contains(const nlohmann::ordered_json& entry) const;
    // Writes the three effect lists into the state under their own names.
    void storeEffects();
};

// What the pending journal entries still add to or take from the stock.
struct OfflineInventoryPendingTotals {
    std::map<std::string, double> productDelta;
    std::map<std::string, std::string> productLastMutation;
    std::set<std::string> notRebuildable;
    std::map<std::string, double> lotDelta;
    std::vector<std::string> lotOrder;  // lot ids in first-seen order
    std::optional<std::string> lastLotMutation;
    std::map<std::string, nlohmann::ordered_json> lotDocuments;
};

// The open entries split by whether the state contains their effect; pending in sequence order.
struct OfflineJournalSplit {
    std::vector<OfflineJournalEntry> contained;
    std::vector<OfflineJournalEntry> pending;
    std::set<std::string> pendingIds;
};

// What a product's rebuild comes to.
struct OfflineProductRebuild {
    enum class Kind {
        markRequired,  // other pending stock changes: write `document` with the mark, pin unchanged
        keepProduct,   // the product's own row is newer: the authoritative row took its values
        rewrite,       // write `document`, pinned to `pin`
    };
    Kind kind = Kind::keepProduct;
    nlohmann::ordered_json document;
    std::optional<std::string> pin;
};

// A number's own value, else its text read as a decimal number, else 0.
double lenientInventoryNumber(const nlohmann::ordered_json& value);
// Whole values up to 2^53 - 1 in magnitude as JSON integers, others as the shortest decimal text
// that reads back exactly.
nlohmann::ordered_json inventoryQuantityJson(double value);

// The planning states of the branch that are complete, oldest capture first.
std::vector<nlohmann::ordered_json> usableInventoryPlanningStates(const std::vector<nlohmann::json>& planningStates,
                                                                  const std::string& branchId);

// Folds the usable planning states, in order, into the stored state. With open journal entries,
// a planning state without its three effect lists is skipped. Throws
// OfflineInventoryReconciliationException for a lot without a whole, non-negative version.
OfflineInventoryFold foldInventoryPlanningStates(nlohmann::ordered_json storedState,
                                                 const std::vector<nlohmann::ordered_json>& planningStates,
                                                 bool journalOpen, std::string deviceId);

OfflineJournalSplit splitJournalEntries(std::vector<OfflineJournalEntry> open, const OfflineInventoryFold& fold);

OfflineInventoryPendingTotals totalPendingInventory(const std::vector<OfflineJournalEntry>& pendingInOrder);

// Rebuilds one product's branch level from its authoritative row (which may take the product's
// newer row) and the pending totals. `ownPending` is the product's still-pending pin.
OfflineProductRebuild planProductRebuild(nlohmann::ordered_json product, nlohmann::ordered_json& authoritative,
                                         const OfflineInventoryPendingTotals& totals, const std::string& branchId,
                                         std::optional<std::string> ownPending);

// The state's supplier lots with the pending lot deltas applied. Throws
// OfflineInventoryReconciliationException for a lot without a text id or a delta without a source.
nlohmann::ordered_json rebuiltSupplierLots(const nlohmann::ordered_json& state,
                                           const OfflineInventoryPendingTotals& totals);

}  // namespace norvek::offline
