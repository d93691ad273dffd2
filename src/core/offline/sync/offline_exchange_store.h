#pragma once

#include "core/offline/database/offline_database.h"
#include "core/offline/sync/offline_exchange_writes.h"

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <functional>
#include <optional>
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

    // Repairs up to 100 rows of an earlier schema that lost their sub-second time, each in its
    // own transaction, when `verifier` finds the precise time the stored signature proves. The
    // scan resumes after the last row looked at and wraps to the start once it finds none.
    using LegacyTimestampVerifier = std::function<QCoro::Task<std::optional<OfflineInstant>>(OfflineMutationRecord)>;
    static constexpr char kLegacyRecoveryKey[] = "offline_legacy_timestamp_recovery_sequence";
    static constexpr std::int64_t kLegacyRecoveryWindow = 100;
    QCoro::Task<std::int64_t> recoverLegacyMutationTimestamps(OfflineInstant now, LegacyTimestampVerifier verifier);

    // Receipts, consignment retry authorisations, projection writes and checkpoints, in one
    // transaction (a savepoint inside `outer`). Throws OfflineExchangeApplyException.
    QCoro::Task<void> applyExchange(std::vector<OfflineRemoteProjectionWrite> projections,
                                    std::vector<OfflineCheckpointWrite> checkpoints,
                                    std::vector<OfflineMutationResultWrite> receipts,
                                    std::vector<OfflineConsignmentRetryWrite> consignmentRetries = {},
                                    OfflineTransaction outer = {});

private:
    static QCoro::Task<bool> repairLegacyRow(OfflineDatabase* database, OfflineOutboxRow selected,
                                             LegacyTimestampVerifier verifier, std::int64_t nowSeconds,
                                             OfflineTransaction transaction);

    OfflineDatabase* database_;
};

}  // namespace norvek::offline
