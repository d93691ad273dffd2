#pragma once

#include "core/common/clock.h"
#include "core/device/device_auth_failure.h"
#include "core/network/async_latch.h"
#include "core/offline/database/offline_database.h"
#include "core/offline/domain/offline_projection_write.h"
#include "core/offline/security/offline_cipher.h"
#include "core/offline/security/offline_mutation_signer.h"
#include "core/offline/storage/offline_recovery_manifest_store.h"
#include "core/offline/sync/http_offline_exchange_client.h"
#include "core/offline/sync/offline_exchange_store.h"
#include "core/offline/sync/offline_review_submission.h"
#include "core/storage/offline_device_keys.h"

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include <array>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace norvek::offline {

struct OfflineSyncOutcome {
    std::int64_t mutationsSent = 0;
    std::int64_t changesReceived = 0;
    bool hasMore = false;
    std::set<std::string> sentMutationIds;
    bool operator==(const OfflineSyncOutcome&) const = default;
};

// Replays the signed outbox of one replica and pulls the back office's changes into it, round
// by round. One round and one drain run at a time; a second caller shares the running one.
// Event loop only. Its owner waits for waitUntilIdle before dropping it.
class OfflineSyncCoordinator {
public:
    static constexpr std::array<const char*, 16> kPartitions = {
        "configuration", "catalog",    "inventory", "customers",  "orders", "sales",     "payments",      "floor",
        "kitchen",       "lan_online", "loyalty",   "gift_cards", "cash",   "workforce", "notifications", "printing"};
    static constexpr std::int64_t kMaxChanges = 500;
    static constexpr std::size_t kMaxBatchMutations = 100;
    static constexpr std::size_t kMaxRequestBytes = 1'000'000;
    static constexpr int kMaxRounds = 100;

    using ProjectionObserver = std::function<QCoro::Task<void>(OfflinePlainProjectionWrite)>;
    // Stored mutation and its decrypted payload → the payload to send. Throws
    // OfflineMutationPayloadResolutionException when it cannot be made ready.
    using PayloadResolver = std::function<QCoro::Task<nlohmann::json>(OfflineMutationRecord, nlohmann::json)>;
    using RequestIdSource = std::function<std::string()>;
    // Runs the inventory reconciliation inside the round's apply transaction with the planning
    // states the round's acknowledgements carried (possibly none).
    using InventoryReconciler = std::function<QCoro::Task<void>(std::vector<nlohmann::json>, OfflineTransaction)>;

    struct Dependencies {
        std::string branchId;
        std::shared_ptr<HttpOfflineExchangeClient> client;
        std::shared_ptr<OfflineDatabase> database;
        std::string deviceId;
        OfflineDeviceKeys keys;
        ProjectionObserver projectionObserver;
        PayloadResolver payloadResolver;
        const OfflineRecoveryManifestStore* manifests = nullptr;
        RequestIdSource requestIds;
        InventoryReconciler inventoryReconciler = {};
        core::Clock* clock = nullptr;  // the system clock when none
    };

    explicit OfflineSyncCoordinator(Dependencies dependencies);

    QCoro::Task<OfflineSyncOutcome> synchronizeUntilCaughtUp();
    QCoro::Task<OfflineSyncOutcome> synchronizeOnce(std::set<std::string> skipMutationIds = {});
    // Waits for the drain in flight, else the round in flight; their failures are swallowed.
    QCoro::Task<void> waitUntilIdle();

    // Sends a blocked change with its waiting dependents for review. Waits until neither a
    // round nor a drain runs, then holds the round slot so no exchange interleaves: a round
    // asked for meanwhile gets an empty outcome. Throws OfflineReviewUnavailableException or
    // OfflineExchangeException.
    QCoro::Task<OfflineReviewOutcome> submitForReview(std::string mutationId, std::optional<std::string> employeeId,
                                                      std::shared_ptr<HttpOfflineExchangeClient> client);

    const std::optional<core::DeviceAuthFailure>& deviceAuthFailure() const { return deviceAuthFailure_; }
    const std::optional<std::int64_t>& registeredSigningKeyVersion() const { return registeredVersion_; }

    // The envelope to send for a stored mutation: checked against its stored signature, with the
    // resolved payload and re-signed under the registered key version. Throws
    // OfflineMutationIntegrityException after quarantining a row that does not prove itself.
    QCoro::Task<nlohmann::ordered_json> exchangeEnvelope(OfflineMutationRecord record);

    // The precise time of a legacy row that its stored signature proves, or none.
    QCoro::Task<std::optional<OfflineInstant>> verifiedLegacyTimestamp(OfflineMutationRecord record);

private:
    struct Flight {
        core::AsyncLatch latch;
        std::optional<OfflineSyncOutcome> outcome;
        std::exception_ptr error;
    };

    QCoro::Task<OfflineSyncOutcome> runDrain();
    QCoro::Task<OfflineSyncOutcome> runRound(std::set<std::string> skip);
    // The round's request: the stored cursors and the due mutations that fit, with their ids.
    struct PreparedRequest {
        OfflineExchangeRequest request;
        std::set<std::string> sent;
    };
    QCoro::Task<PreparedRequest> prepareRequest(std::set<std::string> skip);
    // The answer must belong to this request: its id, every partition and a receipt per sent mutation.
    void checkResponseBelongs(const OfflineExchangeRequest& request, const OfflineExchangeResponse& response,
                              const std::set<std::string>& sent) const;
    std::vector<nlohmann::json> acknowledgedPlanningStates(const OfflineExchangeResponse& response) const;
    QCoro::Task<void> clearRecoveryMarkWhenSettled();
    QCoro::Task<void> registerSigningKey();
    QCoro::Task<nlohmann::json> decryptOriginalPayload(OfflineMutationRecord record);
    nlohmann::ordered_json unsignedExchangeEnvelope(const OfflineMutationRecord& record,
                                                    const nlohmann::json& payload) const;
    bool verifyPersistedEnvelope(const OfflineMutationRecord& record, const nlohmann::ordered_json& envelope) const;
    // Quarantines, then always throws OfflineMutationIntegrityException.
    QCoro::Task<void> quarantineIntegrityFailure(std::string mutationId);
    QCoro::Task<std::optional<nlohmann::ordered_json>> storedEnvelope(std::string mutationId);
    QCoro::Task<std::vector<OfflineMutationResultWrite>> prepareResults(OfflineExchangeResponse response);
    QCoro::Task<std::vector<OfflineRemoteProjectionWrite>> prepareChanges(OfflineExchangeResponse response);
    QCoro::Task<std::vector<OfflineConsignmentRetryWrite>> prepareConsignmentRetries(OfflineExchangeResponse response);
    QCoro::Task<void> tellObserver(OfflineExchangeResponse response, std::vector<OfflineRemoteProjectionWrite> writes);
    QCoro::Task<std::map<std::string, std::string>> storedCursors();
    static QCoro::Task<void> applyRound(OfflineSyncCoordinator* self,
                                        std::vector<OfflineRemoteProjectionWrite> projections,
                                        std::vector<OfflineCheckpointWrite> checkpoints,
                                        std::vector<OfflineMutationResultWrite> receipts,
                                        std::vector<OfflineConsignmentRetryWrite> retries,
                                        std::vector<nlohmann::json> planningStates, OfflineTransaction transaction);
    OfflineEncryptionContext context(std::string purpose, std::string recordId) const;

    Dependencies deps_;
    core::Clock* clock_;
    OfflineCipher cipher_;
    OfflineMutationSigner signer_;
    OfflineExchangeStore store_;
    std::optional<std::int64_t> registeredVersion_;
    std::optional<core::DeviceAuthFailure> deviceAuthFailure_;
    std::shared_ptr<Flight> round_;
    std::shared_ptr<Flight> drain_;
};

}  // namespace norvek::offline
