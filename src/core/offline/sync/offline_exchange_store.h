#pragma once

#include "core/offline/database/offline_database.h"
#include "core/offline/sync/offline_exchange_writes.h"

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace norvek::offline {

// A stored answer contradicted the replica; the whole apply was rolled back.
class OfflineExchangeApplyException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The exchange's statements on one replica: which outbox rows are due, blocking or expired,
// quarantine of rows that no longer prove themselves, and storing one answer atomically.
class OfflineExchangeStore {
public:
    static constexpr std::int64_t kExpirySeconds = 1'209'600;  // 14 days
    static constexpr char kExpiredCode[] = "OFFLINE_TIMESTAMP_TOO_OLD_LOCAL_RECOVERY_REQUIRED";
    static constexpr char kIntegrityFailedCode[] = "OFFLINE_PERSISTED_ENVELOPE_INTEGRITY_FAILED";

    explicit OfflineExchangeStore(OfflineDatabase& database) : database_(&database) {}

    // Pending rows, and retry rows whose next attempt is none or not after now; by sequence.
    QCoro::Task<std::vector<OfflineMutationRecord>> pendingMutations(OfflineTransaction transaction = {});
    QCoro::Task<std::int64_t> blockingMutationCount(OfflineTransaction transaction = {});
    // Waiting or sending rows that happened more than 14 days before `now` go to review.
    QCoro::Task<std::int64_t> quarantineExpiredMutations(OfflineInstant now, OfflineTransaction transaction = {});
    // Only a pending, retry or sending row changes; answers 0 or 1.
    QCoro::Task<std::int64_t> quarantineMutationIntegrityFailure(std::string mutationId,
                                                                OfflineTransaction transaction = {});

    // Receipts, consignment retry authorisations, projection writes and checkpoints, in one
    // transaction (a savepoint inside `outer`). Throws OfflineExchangeApplyException.
    QCoro::Task<void> applyExchange(std::vector<OfflineRemoteProjectionWrite> projections,
                                    std::vector<OfflineCheckpointWrite> checkpoints,
                                    std::vector<OfflineMutationResultWrite> receipts,
                                    std::vector<OfflineConsignmentRetryWrite> consignmentRetries = {},
                                    OfflineTransaction outer = {});

private:
    OfflineDatabase* database_;
};

}  // namespace norvek::offline
