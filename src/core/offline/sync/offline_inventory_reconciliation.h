#pragma once

#include "core/common/pos_exception.h"
#include "core/offline/database/offline_database.h"
#include "core/offline/domain/offline_projection_write.h"
#include "core/offline/security/offline_cipher.h"

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include <optional>
#include <string>
#include <vector>

namespace norvek::offline {

// The back office's inventory acknowledgement cannot be brought into the replica; the run
// wrote nothing (it is one transaction, or a savepoint of the caller's).
class OfflineInventoryReconciliationException : public core::PosException {
public:
    using PosException::PosException;
};

// Rebuilds local stock from the back office's acknowledged inventory: keeps the newest
// authoritative state, closes the stock journal entries the back office already counted, and
// sets each product's branch on-hand to the authoritative quantity plus what is still pending
// locally. One object per run; it keeps nothing between runs.
class OfflineInventoryReconciliation {
public:
    static constexpr char kLotRevisionRequired[] =
        "Supplier inventory acknowledgement requires an authoritative lot revision.";
    static constexpr char kLotSourceMissing[] = "An unresolved supplier lot has no retained stock source.";
    static constexpr char kInvalidState[] = "The stored offline inventory state is invalid.";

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
    static nlohmann::ordered_json quantityJson(double value);
    // A number's own value, else its text read as a decimal number, else 0.
    static double lenientNumber(const nlohmann::ordered_json& value);

private:
    QCoro::Task<void> run(std::vector<nlohmann::json> planningStates, OfflineTransaction transaction);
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
