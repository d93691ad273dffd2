#pragma once

#include "core/offline/database/offline_database.h"
#include "core/offline/domain/offline_projection_write.h"
#include "core/offline/security/offline_cipher.h"
#include "core/offline/sync/offline_inventory_fold.h"

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace norvek::offline {

// Rebuilds local stock from the back office's acknowledged inventory: keeps the newest
// authoritative state, closes the stock journal entries the back office already counted, and
// sets each product's branch on-hand to the authoritative quantity plus what is still pending
// locally. One object per run; it keeps nothing between runs.
class OfflineInventoryReconciliation {
public:
    static constexpr const char* kLotRevisionRequired = OfflineInventoryReconciliationException::kLotRevisionRequired;
    static constexpr const char* kLotSourceMissing = OfflineInventoryReconciliationException::kLotSourceMissing;
    static constexpr const char* kInvalidState = OfflineInventoryReconciliationException::kInvalidState;

    OfflineInventoryReconciliation(OfflineDatabase& database, const OfflineCipher& cipher, std::string deviceId,
                                   std::string branchId);

    // Runs in one transaction, or as a savepoint inside `transaction` when that is open.
    QCoro::Task<void> reconcile(std::vector<nlohmann::json> planningStates, OfflineTransaction transaction = {});

    // Inserts the row or replaces every column of the row with the same key; updated now.
    static QCoro::Task<void> writeReconciledInventoryProjection(OfflineDatabase& database, OfflineProjectionWrite write,
                                                                std::optional<std::string> pendingMutationId,
                                                                OfflineTransaction transaction = {});

    // Quantities are whole JSON integers up to 2^53 - 1 in magnitude, other values the text of
    // the shortest decimal that reads back exactly.
    static nlohmann::ordered_json quantityJson(double value) { return inventoryQuantityJson(value); }
    // A number's own value, else its text read as a decimal number, else 0.
    static double lenientNumber(const nlohmann::ordered_json& value) { return lenientInventoryNumber(value); }

private:
    // The stored authoritative state: its document (empty when none) and version.
    struct StoredState {
        nlohmann::ordered_json document = nlohmann::ordered_json::object();
        std::optional<std::int64_t> version;
    };

    QCoro::Task<void> run(std::vector<nlohmann::json> planningStates, OfflineTransaction transaction);
    QCoro::Task<StoredState> readStoredState(OfflineTransaction transaction) const;
    QCoro::Task<std::vector<OfflineJournalEntry>> readOpenJournal(OfflineTransaction transaction) const;
    QCoro::Task<void> closeJournalEntries(std::vector<OfflineJournalEntry> contained,
                                          OfflineTransaction transaction) const;
    // Writes each product of the authoritative levels; answers the levels, some of which took
    // a product's newer row.
    QCoro::Task<nlohmann::ordered_json> rebuildProducts(nlohmann::ordered_json levels,
                                                        OfflineInventoryPendingTotals totals,
                                                        std::set<std::string> pendingIds,
                                                        OfflineTransaction transaction) const;
    QCoro::Task<void> writeConsignmentSnapshot(nlohmann::ordered_json lots, nlohmann::ordered_json capturedAt,
                                               std::optional<std::string> lastLotMutation,
                                               std::set<std::string> pendingIds, OfflineTransaction transaction) const;
    QCoro::Task<nlohmann::ordered_json> read(OfflineProjectionRecord record) const;
    QCoro::Task<void> write(std::string partition, std::string entityType, std::string entityId, std::int64_t version,
                            nlohmann::ordered_json document, bool tombstone, std::optional<std::string> pending,
                            OfflineTransaction transaction) const;
    QCoro::Task<std::optional<std::string>> pending(std::optional<std::string> mutationId,
                                                    OfflineTransaction transaction) const;

    OfflineDatabase* database_;
    const OfflineCipher* cipher_;
    std::string deviceId_;
    std::string branchId_;
};

}  // namespace norvek::offline
