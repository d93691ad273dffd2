#pragma once

#include "core/common/clock.h"
#include "core/offline/application/offline_commit_plan.h"
#include "core/offline/application/offline_projection_data.h"
#include "core/offline/database/offline_database.h"
#include "core/offline/domain/offline_mutation_exceptions.h"
#include "core/offline/domain/offline_mutation_intent.h"
#include "core/offline/domain/offline_projection_write.h"
#include "core/offline/domain/physical_inventory_journal.h"
#include "core/offline/security/offline_cipher.h"
#include "core/offline/security/offline_mutation_signer.h"
#include "core/offline/storage/offline_recovery_manifest_store.h"
#include "core/storage/offline_device_keys.h"
#include "core/time/pos_operating_hours.h"

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace norvek::offline {

// Decrypted data of a catalogue projection with the authenticated text it came from.
struct OfflineSerializedProjection {
    OfflineProjectionData data;
    std::string serializedJson;
};

// The facade through which features work with one device's replica: offline commits,
// projection reads and the one transaction queue of the device.
class OfflineRuntime {
public:
    // The signed-in employee's offline authority (a JSON object with "employeeId"), or none.
    using ActorAuthorityProvider = std::function<std::optional<nlohmann::json>()>;
    // The branch's stored opening hours, or none when nothing is stored.
    using OpeningHoursLoader = std::function<QCoro::Task<std::optional<core::PosOperatingHoursPolicy>>()>;

    struct CommitOptions {
        std::vector<OfflinePlainProjectionWrite> additionalProjections;
        std::optional<std::string> causalTailKey;
        std::vector<std::string> causalTailKeys;
        std::optional<OfflineEntityCausalTail> entityCausalTail;
        // Given from inside runTransaction: the commit joins that transaction.
        OfflineTransaction transaction;
    };

    static constexpr std::size_t kMaxPayloadBytes = kOfflineMaxPayloadBytes;

    // Builds the cipher and signer from the key set; reads and writes nothing.
    OfflineRuntime(std::shared_ptr<OfflineDatabase> database, std::string deviceId, std::string branchId,
                   const OfflineDeviceKeys& keys, ActorAuthorityProvider actorAuthorityProvider,
                   OpeningHoursLoader openingHoursLoader, const OfflineRecoveryManifestStore& recoveryManifests,
                   core::Clock& clock = core::Clock::system());
    virtual ~OfflineRuntime() = default;

    OfflineDatabase& database() const { return *database_; }
    const std::string& deviceId() const { return deviceId_; }
    const std::string& branchId() const { return branchId_; }
    const OfflineCipher& cipher() const { return cipher_; }
    const OfflineMutationSigner& signer() const { return signer_; }

    // Runs `action` all or nothing, after every transaction asked for earlier on this runtime's
    // database, and answers once its writes are durable. Actions asked for while another group
    // is being made durable share the next database transaction, each under a savepoint of its
    // own: a failure undoes only its own writes. Given the handle of an open transaction of this
    // runtime's database (from inside another action) it runs at once inside it, as a
    // savepoint: nested work joins the outer transaction, and a failure that escapes rolls back
    // the whole outer one.
    template <class T>
    QCoro::Task<T> runTransaction(std::function<QCoro::Task<T>(OfflineTransaction)> action,
                                  OfflineTransaction outer = {});

    // Records one offline change with its projections, causal bookkeeping and stock journal in
    // one transaction, or nothing at all.
    virtual QCoro::Task<OfflineCommittedMutation> commit(OfflineMutationIntent intent,
                                                         OfflinePlainProjectionWrite primaryWrite,
                                                         CommitOptions options = {});

    // The data of a present, not deleted projection, else none.
    QCoro::Task<std::optional<OfflineProjectionData>> readProjection(std::string partition, std::string entityType,
                                                                     std::string entityId,
                                                                     OfflineTransaction transaction = {});
    // Opens the data whatever the tombstone flag.
    QCoro::Task<OfflineProjectionData> decryptProjection(OfflineProjectionRecord record) const;
    // Catalogue projections only; std::invalid_argument otherwise.
    QCoro::Task<OfflineSerializedProjection> decryptCatalogProjectionWithSerializedData(
        OfflineProjectionRecord record) const;
    QCoro::Task<nlohmann::json> decryptMutationPayload(OfflineMutationRecord record) const;

    OfflineEncryptionContext context(std::string purpose, std::string recordId) const {
        return {deviceId_, branchId_, std::move(purpose), std::move(recordId)};
    }

private:
    struct PresealedProjection {
        std::string encryptedData;
        std::exception_ptr failure;
    };
    // What the stock journal of one commit is built from; the rows are decrypted on the way.
    struct JournalInput {
        std::string action;
        std::string mutationId;
        std::string sourceId;
        std::optional<std::string> refundId;
        std::int64_t sequence = 0;
        std::vector<PhysicalInventoryState> states;                      // "before" still empty
        std::vector<std::optional<OfflineProjectionRecord>> beforeRows;  // one per state
    };

    QCoro::Task<OfflineCommittedMutation> commitInside(OfflineMutationIntent intent,
                                                       OfflinePlainProjectionWrite primaryWrite, CommitOptions options,
                                                       OfflineTransaction transaction);
    QCoro::Task<void> checkOpeningHours() const;
    static OfflineDatabase::CommitReadRequest readRequestOf(const OfflineCommitPlan& plan,
                                                            const std::optional<OfflineEntityCausalTail>& entityTail);
    // Sealing needs nothing the reads return, so it runs while the worker reads. A failure is
    // held and reported where the projections are sealed in the commit's order.
    std::vector<PresealedProjection> presealProjections(const OfflineCommitPlan& plan) const;
    // The entity tails in force and the unsettled mutations among them.
    static std::pair<OfflineEntityTails, std::vector<std::string>> resolveEntityTail(
        const OfflineEntityCausalTail& tail, const OfflineDatabase::CommitReads& reads);
    JournalInput journalInputOf(const OfflineMutationIntent& intent, const nlohmann::json& payload,
                                std::int64_t sequence, const OfflineCommitPlan& plan,
                                const OfflineReadRows& rows) const;
    QCoro::Task<std::vector<OfflinePlainProjectionWrite>> journalWrites(JournalInput input) const;
    std::vector<OfflineProjectionWrite> sealProjections(const OfflineCommitPlan& plan,
                                                        const std::vector<OfflinePlainProjectionWrite>& journal,
                                                        std::vector<PresealedProjection> presealed) const;
    QCoro::Task<std::string> decryptProjectionText(OfflineProjectionRecord record) const;
    // The stored text of a projection's sealed data.
    std::string sealProjection(const OfflinePlainProjectionWrite& write) const;

    std::shared_ptr<OfflineDatabase> database_;
    std::string deviceId_;
    std::string branchId_;
    ActorAuthorityProvider actorAuthorityProvider_;
    OpeningHoursLoader openingHoursLoader_;
    const OfflineRecoveryManifestStore* recoveryManifests_;
    core::Clock& clock_;
    OfflineCipher cipher_;
    OfflineMutationSigner signer_;
};

template <class T>
QCoro::Task<T> OfflineRuntime::runTransaction(std::function<QCoro::Task<T>(OfflineTransaction)> action,
                                              OfflineTransaction outer) {
    if (outer.belongsTo(*database_)) {
        co_return co_await database_->transaction<T>(std::move(action), std::move(outer));
    }
    // The database answers its transactions in the order asked, grouped into shared commits.
    co_return co_await database_->transaction<T>(std::move(action));
}

}  // namespace norvek::offline
