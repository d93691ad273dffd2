#include "core/offline/sync/offline_exchange_store.h"

#include "core/offline/database/offline_mutation_decoding.h"
#include "core/offline/database/offline_table.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>

namespace norvek::offline {
namespace {

constexpr std::size_t kMaxAncestryVisits = 10'000;

std::int64_t seconds(OfflineInstant instant) { return offlineStoredSeconds(instant); }

std::int64_t execute(SQLite::Database& db, const std::string& sql, const std::vector<OfflineSqlValue>& params) {
    SQLite::Statement statement(db, sql);
    bindOfflineValues(statement, params);
    return statement.exec();
}

OfflineSqlValue optionalValue(const std::optional<std::string>& text) {
    if (!text) return nullptr;
    return *text;
}

bool acknowledged(std::string_view status) { return status == "applied" || status == "replayed"; }

// The columns of one outbox row the apply step decides on.
struct StoredMutation {
    std::string status;
    std::string domain;
    std::string action;
    std::string aggregateType;
    std::string fingerprint;
    std::string dependencyIdsJson;

    bool isSupplierRecordChange() const {
        return domain == "catalog" && action == "catalog.record_v1" && aggregateType == "supplier";
    }
};

using MutationCache = std::map<std::string, std::optional<StoredMutation>>;

std::optional<StoredMutation> readMutation(SQLite::Database& db, const std::string& id, MutationCache& cache) {
    if (auto it = cache.find(id); it != cache.end()) return it->second;
    SQLite::Statement statement(db,
                                "SELECT \"status\", \"domain\", \"action\", \"aggregate_type\", \"fingerprint\", "
                                "\"dependency_ids_json\" FROM \"offline_outbox\" WHERE \"mutation_id\" = ?");
    statement.bind(1, id);
    std::optional<StoredMutation> found;
    if (statement.executeStep()) {
        found = StoredMutation{statement.getColumn(0).getString(), statement.getColumn(1).getString(),
                               statement.getColumn(2).getString(), statement.getColumn(3).getString(),
                               statement.getColumn(4).getString(), statement.getColumn(5).getString()};
    }
    cache[id] = found;
    return found;
}

// Whether `ancestorId` is among the dependencies of `mutation`, followed through stored rows.
bool hasCausalAncestor(SQLite::Database& db, const StoredMutation& mutation, const std::string& ancestorId,
                       MutationCache& cache) {
    std::deque<std::string> queue;
    std::set<std::string> visited;
    for (auto& id : decodeOfflineStringList(mutation.dependencyIdsJson)) queue.push_back(std::move(id));
    while (!queue.empty() && visited.size() < kMaxAncestryVisits) {
        std::string id = std::move(queue.front());
        queue.pop_front();
        if (!visited.insert(id).second) continue;
        if (id == ancestorId) return true;
        const auto stored = readMutation(db, id, cache);
        if (!stored) continue;
        for (auto& next : decodeOfflineStringList(stored->dependencyIdsJson)) {
            if (!visited.count(next)) queue.push_back(std::move(next));
        }
    }
    return false;
}

struct StoredProjection {
    std::int64_t version = 0;
    std::optional<std::string> pendingMutationId;
};

std::optional<StoredProjection> readProjection(SQLite::Database& db, const OfflineRemoteProjectionWrite& write) {
    SQLite::Statement statement(db,
                                "SELECT \"version\", \"pending_mutation_id\" FROM \"offline_projections\" "
                                "WHERE \"partition\" = ? AND \"entity_type\" = ? AND \"entity_id\" = ?");
    bindOfflineValues(statement, {write.partition, write.entityType, write.entityId});
    if (!statement.executeStep()) return std::nullopt;
    StoredProjection row{statement.getColumn(0).getInt64(), std::nullopt};
    if (!statement.getColumn(1).isNull()) row.pendingMutationId = statement.getColumn(1).getString();
    if (row.pendingMutationId && row.pendingMutationId->empty()) row.pendingMutationId.reset();
    return row;
}

void storeProjection(SQLite::Database& db, const OfflineRemoteProjectionWrite& write, std::int64_t now) {
    execute(db,
            "INSERT OR REPLACE INTO \"offline_projections\" (\"partition\", \"entity_type\", \"entity_id\", "
            "\"version\", \"encrypted_data\", \"tombstone\", \"pending_mutation_id\", \"updated_at\") "
            "VALUES (?, ?, ?, ?, ?, ?, NULL, ?)",
            {write.partition, write.entityType, write.entityId, write.version, write.encryptedData.value_or("{}"),
             std::int64_t{write.tombstone ? 1 : 0}, now});
}

std::string readbackKey(const std::string& mutationId) { return "supplier-product-readback:" + mutationId; }

std::optional<std::string> metadataText(SQLite::Database& db, const std::string& key) {
    SQLite::Statement statement(db, "SELECT \"text_value\" FROM \"offline_metadata\" WHERE \"key\" = ?");
    statement.bind(1, key);
    if (!statement.executeStep() || statement.getColumn(0).isNull()) return std::nullopt;
    return statement.getColumn(0).getString();
}

bool metadataExists(SQLite::Database& db, const std::string& key) {
    SQLite::Statement statement(db, "SELECT 1 FROM \"offline_metadata\" WHERE \"key\" = ?");
    statement.bind(1, key);
    return statement.executeStep();
}

// A pinned projection row: the key of a row that shows a mutation's local effect.
struct PinnedRow {
    std::string partition, entityType, entityId;
};

std::vector<PinnedRow> rowsPinnedBy(SQLite::Database& db, const std::string& mutationId) {
    std::vector<PinnedRow> pinned;
    SQLite::Statement statement(db,
                                "SELECT \"partition\", \"entity_type\", \"entity_id\" FROM \"offline_projections\" "
                                "WHERE \"pending_mutation_id\" = ?");
    statement.bind(1, mutationId);
    while (statement.executeStep()) {
        pinned.push_back({statement.getColumn(0).getString(), statement.getColumn(1).getString(),
                          statement.getColumn(2).getString()});
    }
    return pinned;
}

// A petty-cash row the back office gave another id goes; its replacement must be in the round.
void dropRemappedRows(SQLite::Database& db, const std::vector<PinnedRow>& pinned, const std::string& serverAggregateId,
                      const std::vector<OfflineRemoteProjectionWrite>& projections) {
    for (const auto& row : pinned) {
        if (row.entityId == serverAggregateId || row.entityType.rfind("petty_cash_", 0) != 0) continue;
        bool replaced = false;
        for (const auto& write : projections) {
            replaced = replaced || (write.partition == row.partition && write.entityType == row.entityType &&
                                    write.entityId == serverAggregateId);
        }
        if (!replaced) {
            throw OfflineExchangeApplyException(
                "Norvek omitted the authoritative projection for a remapped offline mutation.");
        }
        execute(db,
                "DELETE FROM \"offline_projections\" WHERE \"partition\" = ? AND \"entity_type\" = ? AND "
                "\"entity_id\" = ?",
                {row.partition, row.entityType, row.entityId});
    }
}

// The back office took the mutation: its conflicts are resolved and its projections unpinned.
// A supplier record change keeps its products pinned until they are read back.
void releaseAcknowledged(SQLite::Database& db, const OfflineMutationResultWrite& receipt, bool supplier,
                         const std::vector<OfflineRemoteProjectionWrite>& projections, std::int64_t now) {
    execute(db,
            "UPDATE \"offline_conflicts\" SET \"status\" = 'resolved', \"updated_at\" = ? WHERE \"mutation_id\" = ?",
            {now, receipt.mutationId});
    const auto pinned = rowsPinnedBy(db, receipt.mutationId);
    const auto isProduct = [](const PinnedRow& p) { return p.partition == "catalog" && p.entityType == "product"; };
    if (supplier && receipt.serverVersion && std::any_of(pinned.begin(), pinned.end(), isProduct)) {
        execute(db,
                "INSERT OR REPLACE INTO \"offline_metadata\" (\"key\", \"integer_value\", \"text_value\") "
                "VALUES (?, NULL, ?)",
                {readbackKey(receipt.mutationId), std::to_string(*receipt.serverVersion)});
    }
    if (receipt.serverAggregateId) dropRemappedRows(db, pinned, *receipt.serverAggregateId, projections);
    if (supplier) {
        execute(db,
                "UPDATE \"offline_projections\" SET \"pending_mutation_id\" = NULL, \"updated_at\" = ? "
                "WHERE \"pending_mutation_id\" = ? AND NOT (\"partition\" = 'catalog' AND \"entity_type\" = 'product')",
                {now, receipt.mutationId});
    } else {
        execute(db,
                "UPDATE \"offline_projections\" SET \"pending_mutation_id\" = NULL, \"updated_at\" = ? "
                "WHERE \"pending_mutation_id\" = ?",
                {now, receipt.mutationId});
    }
}

void applyReceipt(SQLite::Database& db, const OfflineMutationResultWrite& receipt,
                  const std::vector<OfflineRemoteProjectionWrite>& projections, std::int64_t now,
                  MutationCache& cache) {
    const auto stored = readMutation(db, receipt.mutationId, cache);
    const bool incomingAcknowledged =
        receipt.status == OfflineMutationStatus::applied || receipt.status == OfflineMutationStatus::replayed;
    if (stored && acknowledged(stored->status) && !incomingAcknowledged) return;

    OfflineSqlValue nextAttempt = nullptr;
    if (receipt.retryAfter) nextAttempt = seconds(*receipt.retryAfter);
    const auto statusName = std::string(offlineMutationStatusName(receipt.status));
    const auto changed = execute(db,
                                 "UPDATE \"offline_outbox\" SET \"status\" = ?, \"next_attempt_at\" = ?, "
                                 "\"last_error_code\" = ?, \"updated_at\" = ? WHERE \"mutation_id\" = ?",
                                 {statusName, nextAttempt, optionalValue(receipt.errorCode), now, receipt.mutationId});
    if (changed != 1) throw OfflineExchangeApplyException("Norvek returned an unknown offline mutation receipt.");
    if (stored) cache[receipt.mutationId]->status = statusName;

    if (incomingAcknowledged) {
        releaseAcknowledged(db, receipt, stored && stored->isSupplierRecordChange(), projections, now);
    }

    const bool needsPerson =
        receipt.status == OfflineMutationStatus::conflict || receipt.status == OfflineMutationStatus::reviewRequired;
    if (receipt.encryptedDetails && needsPerson) {
        execute(db,
                "INSERT OR REPLACE INTO \"offline_conflicts\" (\"conflict_id\", \"mutation_id\", \"partition\", "
                "\"entity_type\", \"entity_id\", \"encrypted_details\", \"status\", \"created_at\", \"updated_at\") "
                "VALUES (?, ?, NULL, NULL, NULL, ?, 'unresolved', ?, ?)",
                {"mutation:" + receipt.mutationId, receipt.mutationId, *receipt.encryptedDetails, now, now});
    }
}

void applyConsignmentRetry(SQLite::Database& db, const OfflineConsignmentRetryWrite& retry, std::int64_t now,
                           MutationCache& cache) {
    const std::string key = "consignment-recovery:" + retry.requestId;
    if (metadataExists(db, key)) return;
    if (const auto stored = readMutation(db, retry.mutationId, cache)) {
        if (stored->fingerprint != retry.fingerprint ||
            (stored->action != "consignment.receive_v1" && stored->action != "consignment.movement_v1")) {
            throw OfflineExchangeApplyException(
                "Consignment recovery does not match the retained signed stock operation.");
        }
        if (stored->status == "conflict" || stored->status == "reviewRequired" || stored->status == "rejected") {
            execute(
                db,
                "UPDATE \"offline_outbox\" SET \"status\" = 'pending', \"next_attempt_at\" = NULL, "
                "\"last_error_code\" = 'OFFLINE_MANAGER_RETRY_REQUESTED', \"updated_at\" = ? WHERE \"mutation_id\" = ?",
                {now, retry.mutationId});
            cache[retry.mutationId]->status = "pending";
            execute(db,
                    "UPDATE \"offline_conflicts\" SET \"status\" = 'retry_requested', \"updated_at\" = ? "
                    "WHERE \"mutation_id\" = ?",
                    {now, retry.mutationId});
        }
    }
    execute(db, "INSERT INTO \"offline_metadata\" (\"key\", \"integer_value\", \"text_value\") VALUES (?, 1, NULL)",
            {key});
}

void holdAsConflict(SQLite::Database& db, const OfflineRemoteProjectionWrite& write, const std::string& pendingId,
                    std::int64_t now) {
    execute(db,
            "INSERT OR REPLACE INTO \"offline_conflicts\" (\"conflict_id\", \"mutation_id\", \"partition\", "
            "\"entity_type\", \"entity_id\", \"encrypted_details\", \"status\", \"created_at\", \"updated_at\") "
            "VALUES (?, ?, ?, ?, ?, ?, 'unresolved', ?, ?)",
            {"change:" + write.changeId, pendingId, write.partition, write.entityType, write.entityId,
             write.encryptedData.value_or("{}"), now, now});
}

void applyProjection(SQLite::Database& db, const OfflineRemoteProjectionWrite& write, std::int64_t now,
                     MutationCache& cache) {
    const auto row = readProjection(db, write);
    if (row && row->pendingMutationId) {
        const std::string& pendingId = *row->pendingMutationId;
        const auto pending = readMutation(db, pendingId, cache);
        if (write.originMutationId && pending) {
            if (*write.originMutationId == pendingId) return;
            if (row->version >= write.version && hasCausalAncestor(db, *pending, *write.originMutationId, cache))
                return;
        }
        const bool product = write.partition == "catalog" && write.entityType == "product";
        if (product && pending && pending->isSupplierRecordChange() && acknowledged(pending->status)) {
            const auto readback = metadataText(db, readbackKey(pendingId));
            std::optional<std::int64_t> least;
            if (readback) {
                try {
                    std::size_t used = 0;
                    least = std::stoll(*readback, &used);
                    if (used != readback->size()) least.reset();
                } catch (const std::exception&) {
                    least.reset();
                }
            }
            if (!least || write.version < *least) return;
            storeProjection(db, write, now);
            SQLite::Statement stillPending(
                db, "SELECT 1 FROM \"offline_projections\" WHERE \"pending_mutation_id\" = ? LIMIT 1");
            stillPending.bind(1, pendingId);
            if (!stillPending.executeStep()) {
                execute(db, "DELETE FROM \"offline_metadata\" WHERE \"key\" = ?", {readbackKey(pendingId)});
            }
            return;
        }
        holdAsConflict(db, write, pendingId, now);
        return;
    }
    if (row && row->version > write.version) return;
    storeProjection(db, write, now);
}

}  // namespace

QCoro::Task<std::vector<OfflineMutationRecord>> OfflineExchangeStore::pendingMutations(OfflineTransaction transaction) {
    const auto now = seconds(offlineInstantOf(database_->clock().now()));
    auto work = [now](SQLite::Database& db) {
        OfflineWhere where{.sql =
                               "\"status\" = 'pending' OR (\"status\" = 'retry' AND (\"next_attempt_at\" IS NULL OR "
                               "\"next_attempt_at\" <= ?))",
                           .params = {now},
                           .orderBy = "\"sequence\" ASC"};
        std::vector<OfflineMutationRecord> records;
        for (const auto& row : offlineSelect<OfflineOutboxRow>(db, where))
            records.push_back(offlineMutationRecordOf(row));
        return records;
    };
    co_return co_await database_->run(std::move(work), std::move(transaction));
}

QCoro::Task<std::int64_t> OfflineExchangeStore::blockingMutationCount(OfflineTransaction transaction) {
    auto work = [](SQLite::Database& db) {
        SQLite::Statement statement(db,
                                    "SELECT COUNT(\"mutation_id\") FROM \"offline_outbox\" WHERE \"status\" IN "
                                    "('pending', 'sending', 'conflict', 'reviewRequired', 'rejected', 'retry')");
        statement.executeStep();
        return statement.getColumn(0).getInt64();
    };
    co_return co_await database_->run(std::move(work), std::move(transaction));
}

QCoro::Task<std::int64_t> OfflineExchangeStore::quarantineExpiredMutations(OfflineInstant now,
                                                                           OfflineTransaction transaction) {
    const auto nowSeconds = seconds(now);
    auto work = [nowSeconds](SQLite::Database& db) {
        return execute(
            db,
            "UPDATE \"offline_outbox\" SET \"status\" = 'reviewRequired', \"next_attempt_at\" = NULL, "
            "\"last_error_code\" = ?, \"updated_at\" = ? WHERE \"status\" IN ('pending', 'retry', 'sending') "
            "AND \"happened_at\" < ?",
            {std::string(kExpiredCode), nowSeconds, nowSeconds - kExpirySeconds});
    };
    co_return co_await database_->run(std::move(work), std::move(transaction));
}

QCoro::Task<std::int64_t> OfflineExchangeStore::quarantineMutationIntegrityFailure(std::string mutationId,
                                                                                   OfflineTransaction transaction) {
    const auto now = seconds(offlineInstantOf(database_->clock().now()));
    auto work = [now, mutationId = std::move(mutationId)](SQLite::Database& db) {
        return execute(db,
                       "UPDATE \"offline_outbox\" SET \"status\" = 'reviewRequired', \"next_attempt_at\" = NULL, "
                       "\"last_error_code\" = ?, \"updated_at\" = ? WHERE \"mutation_id\" = ? AND \"status\" IN "
                       "('pending', 'retry', 'sending')",
                       {std::string(kIntegrityFailedCode), now, mutationId});
    };
    co_return co_await database_->run(std::move(work), std::move(transaction));
}

QCoro::Task<void> OfflineExchangeStore::applyExchange(std::vector<OfflineRemoteProjectionWrite> projections,
                                                      std::vector<OfflineCheckpointWrite> checkpoints,
                                                      std::vector<OfflineMutationResultWrite> receipts,
                                                      std::vector<OfflineConsignmentRetryWrite> consignmentRetries,
                                                      OfflineTransaction outer) {
    // One instant for every time this call writes, taken as it starts.
    const auto now = seconds(offlineInstantOf(database_->clock().now()));
    auto work = [now, projections = std::move(projections), checkpoints = std::move(checkpoints),
                 receipts = std::move(receipts),
                 consignmentRetries = std::move(consignmentRetries)](SQLite::Database& db) {
        MutationCache cache;
        for (const auto& receipt : receipts) applyReceipt(db, receipt, projections, now, cache);
        for (const auto& retry : consignmentRetries) applyConsignmentRetry(db, retry, now, cache);
        for (const auto& write : projections) applyProjection(db, write, now, cache);
        for (const auto& checkpoint : checkpoints) {
            execute(db,
                    "INSERT OR REPLACE INTO \"offline_sync_checkpoints\" (\"partition\", \"cursor\", \"has_more\", "
                    "\"updated_at\") VALUES (?, ?, ?, ?)",
                    {checkpoint.partition, checkpoint.cursor, std::int64_t{checkpoint.hasMore ? 1 : 0}, now});
        }
    };
    co_await database_->runAtomic(std::move(work), std::move(outer));
}

QCoro::Task<std::int64_t> OfflineExchangeStore::recoverLegacyMutationTimestamps(OfflineInstant now,
                                                                                LegacyTimestampVerifier verifier) {
    auto readingCursor = database_->metadataText(kLegacyRecoveryKey);
    const auto storedCursor = co_await std::move(readingCursor);
    std::int64_t last = 0;
    if (storedCursor) {
        try {
            std::size_t used = 0;
            last = std::stoll(*storedCursor, &used);
            if (used != storedCursor->size()) last = 0;
        } catch (const std::exception&) {
            last = 0;
        }
    }

    auto selecting = database_->offlineOutbox().select(
        {.sql = "\"happened_at_microseconds\" IS NULL AND \"sequence\" > ? AND (\"status\" IN ('pending', 'retry') OR "
                "(\"status\" = 'reviewRequired' AND \"last_error_code\" = ?))",
         .params = {last, std::string(kIntegrityFailedCode)},
         .orderBy = "\"sequence\" ASC",
         .limit = kLegacyRecoveryWindow});
    const auto rows = co_await std::move(selecting);

    const auto nowSeconds = seconds(now);
    std::int64_t repaired = 0;
    for (const auto& selected : rows) {
        OfflineDatabase* database = database_;
        std::function<QCoro::Task<bool>(OfflineTransaction)> repair = [database, selected, verifier,
                                                                       nowSeconds](OfflineTransaction tx) {
            return repairLegacyRow(database, selected, verifier, nowSeconds, std::move(tx));
        };
        auto repairing = database_->transaction<bool>(std::move(repair));
        if (co_await std::move(repairing)) ++repaired;
    }

    const std::string cursor = rows.empty() ? std::string("0") : std::to_string(rows.back().sequence);
    auto storing = database_->writeMetadataText(kLegacyRecoveryKey, cursor);
    co_await std::move(storing);
    co_return repaired;
}

QCoro::Task<bool> OfflineExchangeStore::repairLegacyRow(OfflineDatabase* database, OfflineOutboxRow selected,
                                                        LegacyTimestampVerifier verifier, std::int64_t nowSeconds,
                                                        OfflineTransaction tx) {
    const OfflineWhere byId{.sql = "\"mutation_id\" = ?", .params = {selected.mutationId}};
    auto rereading = database->offlineOutbox().selectOne(byId, tx);
    const auto current = co_await std::move(rereading);
    if (!current || !(*current == selected)) co_return false;
    if (seconds(current->happenedAt) < nowSeconds - kExpirySeconds) co_return false;
    if (current->status == "retry" && current->nextAttemptAt && seconds(*current->nextAttemptAt) > nowSeconds) {
        co_return false;
    }
    auto checkingConflict = database->hasUnresolvedMutationConflict(*current, tx);
    if (co_await std::move(checkingConflict)) co_return false;

    std::optional<OfflineMutationRecord> record;
    try {
        record = offlineMutationRecordOf(*current);
    } catch (const std::exception&) {
        co_return false;  // a malformed row is left for review
    }
    std::optional<OfflineInstant> found;
    try {
        auto verifying = verifier(*record);
        found = co_await std::move(verifying);
    } catch (const std::exception&) {
        found.reset();
    }
    if (!found) co_return false;
    const auto micros = offlineEpochMicros(*found);
    if (micros % 1'000'000 == 0 || seconds(*found) != seconds(current->happenedAt)) co_return false;

    auto checking = database->offlineOutbox().selectOne(byId, tx);
    const auto again = co_await std::move(checking);
    if (!again || !(*again == selected)) co_return false;
    auto checkingAgain = database->hasUnresolvedMutationConflict(*again, tx);
    if (co_await std::move(checkingAgain)) co_return false;

    const bool backToPending = again->status == "reviewRequired";
    auto work = [id = selected.mutationId, micros, nowSeconds, backToPending](SQLite::Database& db) {
        if (backToPending) {
            execute(db,
                    "UPDATE \"offline_outbox\" SET \"happened_at_microseconds\" = ?, \"updated_at\" = ?, "
                    "\"status\" = 'pending', \"last_error_code\" = NULL WHERE \"mutation_id\" = ?",
                    {micros, nowSeconds, id});
        } else {
            execute(db,
                    "UPDATE \"offline_outbox\" SET \"happened_at_microseconds\" = ?, \"updated_at\" = ? "
                    "WHERE \"mutation_id\" = ?",
                    {micros, nowSeconds, id});
        }
    };
    auto updating = database->run(std::move(work), tx);
    co_await std::move(updating);
    co_return true;
}

}  // namespace norvek::offline
