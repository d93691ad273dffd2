#include "core/offline/database/offline_database.h"

#include "core/offline/database/offline_mutation_decoding.h"
#include "core/offline/database/offline_schema.h"
#include "core/offline/database/offline_statement_cache.h"

#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <set>
#include <unordered_set>
#include <utility>

namespace norvek::offline {
namespace {

constexpr std::size_t kAncestorVisitLimit = 10'000;

OfflineProjectionRecord projectionRecordOf(const OfflineProjectionRow& row) {
    return {row.partition,     row.entityType, row.entityId,         row.version,
            row.encryptedData, row.tombstone,  row.pendingMutationId};
}

std::vector<OfflineProjectionRecord> projectionRecordsOf(const std::vector<OfflineProjectionRow>& rows) {
    std::vector<OfflineProjectionRecord> records;
    records.reserve(rows.size());
    for (const auto& row : rows) records.push_back(projectionRecordOf(row));
    return records;
}

std::optional<OfflineMutationRecord> mutationOn(SQLite::Database& db, const std::string& mutationId) {
    OfflineWhere where;
    where.sql = "\"mutation_id\" = ?";
    where.params.emplace_back(mutationId);
    where.limit = 1;
    const auto rows = offlineSelect<OfflineOutboxRow>(db, where);
    if (rows.empty()) return std::nullopt;
    return offlineMutationRecordOf(rows.front());
}

std::vector<std::optional<std::string>> metadataTextsOn(SQLite::Database& db, const std::vector<std::string>& keys) {
    std::vector<std::optional<std::string>> texts;
    texts.reserve(keys.size());
    for (const auto& key : keys) {
        OfflineStatementLease statement(db, "SELECT \"text_value\" FROM \"offline_metadata\" WHERE \"key\" = ?");
        statement->bind(1, key);
        if (statement->executeStep() && !statement->getColumn(0).isNull()) {
            texts.emplace_back(statement->getColumn(0).getString());
        } else {
            texts.emplace_back(std::nullopt);
        }
    }
    return texts;
}

std::int64_t reserveSequenceOn(SQLite::Database& db) {
    std::int64_t last = 0;
    {
        OfflineStatementLease read(
            db, "SELECT \"integer_value\" FROM \"offline_metadata\" WHERE \"key\" = 'device_sequence'");
        if (read->executeStep() && !read->getColumn(0).isNull()) last = read->getColumn(0).getInt64();
    }
    OfflineMetadataCompanion entry;
    entry.key = std::string("device_sequence");
    entry.integerValue = std::optional<std::int64_t>(last + 1);
    offlineUpsert(db, offlineMetadataSchema(), entry.columns());
    return last + 1;
}

std::optional<OfflineProjectionRecord> projectionOn(SQLite::Database& db, const std::string& partition,
                                                    const std::string& entityType, const std::string& entityId) {
    OfflineWhere where;
    where.sql = "\"partition\" = ? AND \"entity_type\" = ? AND \"entity_id\" = ?";
    where.params = {partition, entityType, entityId};
    where.limit = 1;
    const auto rows = offlineSelect<OfflineProjectionRow>(db, where);
    if (rows.empty()) return std::nullopt;
    return projectionRecordOf(rows.front());
}

}  // namespace

OfflineDatabase::OfflineDatabase(std::string path, core::Clock& clock)
    : path_(std::move(path)),
      clock_(clock),
      worker_(std::make_unique<OfflineDatabaseWorker>(path_, setUpOfflineConnection)) {}

OfflineDatabase::~OfflineDatabase() = default;

QCoro::Task<void> OfflineDatabase::close() {
    if (closed_) co_return;
    co_await gate_.lock();
    OfflineGateHold hold(gate_);
    if (closed_) co_return;
    closed_ = true;
    worker_.reset();  // runs what was sent, closes the connection, ends the thread
}

void OfflineDatabase::checkUsable(const OfflineTransaction& transaction) const {
    if (closed_) throw OfflineDatabaseException("The offline database is closed.");
    if (transaction.state_ && transaction.state_->database == this && !transaction.state_->open) {
        throw OfflineDatabaseException("The offline transaction has already ended.");
    }
}

void runOfflineControl(SQLite::Database& db, const std::vector<std::string>& statements) {
    for (const auto& sql : statements) {
        OfflineStatementLease statement(db, sql);
        statement->exec();
    }
}

std::vector<std::string> OfflineDatabase::takeDeferred() {
    std::vector<std::string> statements = std::move(deferred_);
    deferred_.clear();
    beginPending_ = false;
    return statements;
}

QCoro::Task<void> OfflineDatabase::transactionCore(std::function<QCoro::Task<void>(OfflineTransaction)> action,
                                                   OfflineTransaction outer) {
    checkUsable(outer);
    if (joins(outer)) {
        co_await nestedTransaction(std::move(action), std::move(outer));
        co_return;
    }
    GroupMember self;
    self.action = std::move(action);
    groupQueue_.push_back(&self);
    if (groupLeading_) co_await GroupTurn{&self};
    // Resumed either answered or to lead; only a leader passes the lead on.
    bool led = false;
    while (!self.done) {
        groupLeading_ = true;
        led = true;
        co_await runGroup();
    }
    if (led) handOffGroup();
    if (self.failure) std::rethrow_exception(self.failure);
}

// SAVEPOINT, RELEASE and ROLLBACK TO are deferred: they travel with the next statement of the
// transaction, and a savepoint that sent nothing costs no trip at all.
QCoro::Task<void> OfflineDatabase::nestedTransaction(std::function<QCoro::Task<void>(OfflineTransaction)> action,
                                                     OfflineTransaction outer) {
    auto parent = outer.state_;
    co_await parent->nested.lock();
    OfflineGateHold nestedHold(parent->nested);
    checkUsable(outer);
    const std::string savepoint = "offline_nested_" + std::to_string(parent->depth + 1);
    const std::string open = "SAVEPOINT " + savepoint;
    deferred_.push_back(open);
    auto state = std::make_shared<OfflineTransaction::State>();
    state->database = this;
    state->depth = parent->depth + 1;
    std::exception_ptr failure;
    try {
        co_await action(OfflineTransaction(state));
    } catch (...) {
        failure = std::current_exception();
    }
    state->open = false;
    if (!deferred_.empty() && deferred_.back() == open) {
        deferred_.pop_back();  // it wrote nothing
    } else if (failure) {
        deferred_.push_back("ROLLBACK TO " + savepoint);
        deferred_.push_back("RELEASE " + savepoint);
    } else {
        deferred_.push_back("RELEASE " + savepoint);
    }
    if (failure) std::rethrow_exception(failure);
}

// Group commit: the transactions asked for while a group is being made durable wait, and then
// go together into the next group, in the order asked. Each runs under its own savepoint, so
// its failure undoes its own writes only, and sees the writes of those before it. Nobody is
// answered success before the COMMIT that covers their rows has returned.
QCoro::Task<void> OfflineDatabase::runGroup() {
    co_await gate_.lock();
    OfflineGateHold hold(gate_);
    std::vector<GroupMember*> batch(groupQueue_.begin(), groupQueue_.end());
    groupQueue_.clear();
    if (closed_) {
        hold.release();
        for (auto* member : batch) {
            member->failure = std::make_exception_ptr(OfflineDatabaseException("The offline database is closed."));
            answer(*member);
        }
        co_return;
    }
    deferred_ = {"BEGIN IMMEDIATE"};
    beginPending_ = true;
    std::vector<GroupMember*> succeeded;
    std::size_t ran = 0;
    bool lost = false;
    while (ran < batch.size() && !lost) {
        auto& member = *batch[ran++];
        lost = !co_await runMember(member);
        if (!member.failure) succeeded.push_back(&member);
    }
    if (lost) {
        // The failure took the whole transaction with it. Those before it were not wrong: they
        // run again in the next group, ahead of everyone still waiting, in their order.
        std::vector<GroupMember*> again(succeeded);
        again.insert(again.end(), batch.begin() + static_cast<std::ptrdiff_t>(ran), batch.end());
        groupQueue_.insert(groupQueue_.begin(), again.begin(), again.end());
        deferred_.clear();
        beginPending_ = false;
        hold.release();
        answer(*batch[ran - 1]);
        co_return;
    }
    if (beginPending_) {  // nothing reached the file
        deferred_.clear();
        beginPending_ = false;
    } else {
        co_await commitGroup(succeeded);
    }
    hold.release();
    for (auto* member : batch) answer(*member);
}

QCoro::Task<bool> OfflineDatabase::runMember(GroupMember& member) {
    static const std::string open = "SAVEPOINT offline_member";
    deferred_.push_back(open);
    auto state = std::make_shared<OfflineTransaction::State>();
    state->database = this;
    try {
        co_await member.action(OfflineTransaction(state));
    } catch (...) {
        member.failure = std::current_exception();
    }
    state->open = false;
    if (!deferred_.empty() && deferred_.back() == open) {
        deferred_.pop_back();  // it wrote nothing
        co_return true;
    }
    if (!member.failure) {
        deferred_.push_back("RELEASE offline_member");
        co_return true;
    }
    // Undone at once, in a trip of its own: failures are rare, and only the connection can tell
    // whether the transaction survived the failure.
    auto undo = [statements = takeDeferred()](SQLite::Database& db) {
        static const std::vector<std::string> rollBack{"ROLLBACK TO offline_member", "RELEASE offline_member"};
        if (!db.getHandle() || sqlite3_get_autocommit(db.getHandle())) return false;
        runOfflineControl(db, statements);
        if (sqlite3_get_autocommit(db.getHandle())) return false;
        runOfflineControl(db, rollBack);
        return true;
    };
    bool survived = false;
    try {
        survived = co_await worker_->call(std::move(undo));
    } catch (...) {
        survived = false;
    }
    co_return survived;
}

QCoro::Task<void> OfflineDatabase::commitGroup(const std::vector<GroupMember*>& succeeded) {
    std::exception_ptr failure;
    try {
        auto statements = takeDeferred();
        statements.emplace_back("COMMIT");
        auto commit = [statements = std::move(statements)](SQLite::Database& db) { runOfflineControl(db, statements); };
        co_await worker_->call(std::move(commit));
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    deferred_.clear();
    try {
        co_await worker_->call([](SQLite::Database& db) {
            if (!db.getHandle() || sqlite3_get_autocommit(db.getHandle())) return;  // already rolled back
            db.exec("ROLLBACK");
        });
    } catch (...) {
        // The commit's failure is the one each member hears.
    }
    for (auto* member : succeeded) member->failure = failure;
}

void OfflineDatabase::answer(GroupMember& member) {
    member.done = true;
    if (const auto waiter = std::exchange(member.waiter, nullptr)) waiter.resume();
}

void OfflineDatabase::handOffGroup() {
    if (groupQueue_.empty()) {
        groupLeading_ = false;
        return;
    }
    if (const auto waiter = std::exchange(groupQueue_.front()->waiter, nullptr)) waiter.resume();
}

// ---- Shared reads and writes ----

QCoro::Task<std::optional<std::string>> OfflineDatabase::metadataText(std::string key, OfflineTransaction transaction) {
    std::vector<std::string> keys;
    keys.push_back(std::move(key));
    auto texts = co_await metadataTexts(std::move(keys), std::move(transaction));
    co_return std::move(texts.front());
}

QCoro::Task<std::vector<std::optional<std::string>>> OfflineDatabase::metadataTexts(std::vector<std::string> keys,
                                                                                    OfflineTransaction transaction) {
    auto work = [keys = std::move(keys)](SQLite::Database& db) { return metadataTextsOn(db, keys); };
    co_return co_await run(std::move(work), std::move(transaction));
}

QCoro::Task<void> OfflineDatabase::writeMetadataText(std::string key, std::optional<std::string> value,
                                                     OfflineTransaction transaction) {
    OfflineMetadataCompanion companion;
    companion.key = std::move(key);
    companion.textValue = std::move(value);
    co_await offlineMetadata().upsert(std::move(companion), std::move(transaction));
}

QCoro::Task<std::optional<OfflineMutationRecord>> OfflineDatabase::mutation(std::string mutationId,
                                                                            OfflineTransaction transaction) {
    auto work = [mutationId = std::move(mutationId)](SQLite::Database& db) { return mutationOn(db, mutationId); };
    co_return co_await run(std::move(work), std::move(transaction));
}

QCoro::Task<std::vector<OfflineCheckpointRecord>> OfflineDatabase::checkpoints(OfflineTransaction transaction) {
    OfflineWhere where;
    where.orderBy = "\"partition\" ASC";
    const auto rows = co_await offlineSyncCheckpoints().select(std::move(where), std::move(transaction));
    std::vector<OfflineCheckpointRecord> records;
    records.reserve(rows.size());
    for (const auto& row : rows) records.push_back({row.partition, row.cursor});
    co_return records;
}

QCoro::Task<std::vector<OfflineConflictRecord>> OfflineDatabase::unresolvedConflicts(OfflineTransaction transaction) {
    auto work = [](SQLite::Database& db) {
        SQLite::Statement statement(db, "SELECT COUNT(*) FROM \"offline_conflicts\" WHERE \"status\" = ?");
        statement.bind(1, "unresolved");
        statement.executeStep();
        return statement.getColumn(0).getInt64();
    };
    const auto count = co_await run(std::move(work), std::move(transaction));
    co_return std::vector<OfflineConflictRecord>(static_cast<std::size_t>(count));
}

QCoro::Task<std::vector<OfflineMutationRecoveryRecord>> OfflineDatabase::recoveryMutationRecords(
    OfflineTransaction transaction) {
    OfflineWhere where;
    where.sql = "\"status\" IN (?, ?, ?, ?, ?, ?)";
    for (const auto* status : {"pending", "sending", "conflict", "reviewRequired", "rejected", "retry"}) {
        where.params.emplace_back(std::string(status));
    }
    where.orderBy = "\"sequence\" ASC";
    const auto rows = co_await offlineOutbox().select(std::move(where), std::move(transaction));
    std::vector<OfflineMutationRecoveryRecord> records;
    records.reserve(rows.size());
    for (const auto& row : rows) records.push_back(offlineMutationRecoveryRecordOf(row));
    co_return records;
}

// ---- Projections ----

QCoro::Task<std::optional<OfflineProjectionRecord>> OfflineDatabase::projection(std::string partition,
                                                                                std::string entityType,
                                                                                std::string entityId,
                                                                                OfflineTransaction transaction) {
    OfflineWhere where;
    where.sql = "\"partition\" = ? AND \"entity_type\" = ? AND \"entity_id\" = ?";
    where.params.emplace_back(std::move(partition));
    where.params.emplace_back(std::move(entityType));
    where.params.emplace_back(std::move(entityId));
    const auto row = co_await offlineProjections().selectOne(std::move(where), std::move(transaction));
    if (!row) co_return std::nullopt;
    co_return projectionRecordOf(*row);
}

QCoro::Task<std::vector<OfflineProjectionRecord>> OfflineDatabase::projections(std::string partition,
                                                                               std::optional<std::string> entityType,
                                                                               bool includeTombstones,
                                                                               OfflineTransaction transaction) {
    OfflineWhere where;
    where.sql = "\"partition\" = ?";
    where.params.emplace_back(std::move(partition));
    where.orderBy = "\"updated_at\" DESC, \"entity_id\" ASC";
    if (entityType) {
        where.sql += " AND \"entity_type\" = ?";
        where.params.emplace_back(std::move(*entityType));
    }
    if (!includeTombstones) where.sql += " AND \"tombstone\" = 0";
    const auto rows = co_await offlineProjections().select(std::move(where), std::move(transaction));
    co_return projectionRecordsOf(rows);
}

std::vector<std::vector<std::string>> OfflineDatabase::idBatches(const std::vector<std::string>& ids) {
    std::vector<std::vector<std::string>> batches;
    std::unordered_set<std::string> seen;
    for (const auto& id : ids) {
        if (!seen.insert(id).second) continue;
        if (batches.empty() || batches.back().size() == kIdBatchSize) batches.emplace_back();
        batches.back().push_back(id);
    }
    return batches;
}

QCoro::Task<std::vector<OfflineProjectionRecord>> OfflineDatabase::projectionRowsForIds(
    std::vector<std::string> entityIds, std::string entityType, OfflineTransaction transaction) {
    std::vector<OfflineProjectionRecord> records;
    for (auto& batch : idBatches(entityIds)) {
        OfflineWhere where;
        where.sql = "\"partition\" = ? AND \"entity_type\" = ? AND \"entity_id\" IN (";
        where.params.emplace_back(std::string("catalog"));
        where.params.emplace_back(entityType);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            where.sql += i ? ", ?" : "?";
            where.params.emplace_back(std::move(batch[i]));
        }
        where.sql += ")";
        const auto selected = co_await offlineProjections().select(std::move(where), transaction);
        auto rows = projectionRecordsOf(selected);
        records.insert(records.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    }
    co_return records;
}

// ---- Offline commits ----

QCoro::Task<OfflineMutationRecord> OfflineDatabase::commitLocalMutation(
    std::vector<OfflineProjectionWrite> additionalWrites,
    std::vector<std::pair<std::string, std::string>> metadataUpdates, OfflineMutationDraft mutation,
    OfflineProjectionWrite primaryWrite, OfflineTransaction transaction) {
    const auto now = offlineInstantOf(clock_.now());
    auto work = [&, now](SQLite::Database& db) {
        std::vector<const OfflineProjectionWrite*> writes{&primaryWrite};
        for (const auto& write : additionalWrites) writes.push_back(&write);
        for (const auto* write : writes) {
            OfflineProjectionsCompanion row;
            row.partition = write->partition;
            row.entityType = write->entityType;
            row.entityId = write->entityId;
            row.version = write->version;
            row.encryptedData = write->encryptedData;
            row.tombstone = write->tombstone;
            row.pendingMutationId = std::optional<std::string>(mutation.mutationId);
            row.updatedAt = now;
            offlineUpsert(db, offlineProjectionsSchema(), row.columns());
        }

        OfflineOutboxCompanion outbox;
        giveOfflineMutationHeader(outbox, mutation);
        outbox.sequence = mutation.sequence;
        outbox.encryptedPayload = mutation.encryptedPayload;
        outbox.fingerprint = mutation.fingerprint;
        outbox.signature = mutation.signature;
        outbox.signingKeyVersion = mutation.signingKeyVersion;
        outbox.status = std::string("pending");
        outbox.createdAt = now;
        outbox.updatedAt = now;
        offlineInsert(db, offlineOutboxSchema(), outbox.columns());

        for (const auto& [key, text] : metadataUpdates) {
            OfflineMetadataCompanion entry;
            entry.key = key;
            entry.textValue = std::optional<std::string>(text);
            offlineUpsert(db, offlineMetadataSchema(), entry.columns());
        }

        OfflineMutationRecord record;
        record.header() = mutation.header();
        record.sequence = mutation.sequence;
        record.status = OfflineMutationStatus::pending;
        record.encryptedPayload = mutation.encryptedPayload;
        record.fingerprint = mutation.fingerprint;
        record.signature = mutation.signature;
        record.signingKeyVersion = mutation.signingKeyVersion;
        record.timestampConsistent = true;
        return record;
    };
    co_return co_await runAtomic(std::move(work), std::move(transaction));
}

QCoro::Task<OfflineDatabase::CommitReads> OfflineDatabase::readForCommit(CommitReadRequest request,
                                                                         OfflineTransaction transaction) {
    auto work = [request = std::move(request)](SQLite::Database& db) {
        CommitReads reads;
        reads.projections.reserve(request.projections.size());
        for (const auto& key : request.projections)
            reads.projections.push_back(projectionOn(db, key.partition, key.entityType, key.entityId));
        reads.metadataTexts = metadataTextsOn(db, request.metadataKeys);
        if (request.tailMutationsOf && !reads.metadataTexts.empty()) {
            std::vector<std::string> ids;
            try {
                ids = request.tailMutationsOf(reads.metadataTexts.back());
            } catch (...) {
                // An unreadable stored scope fails the commit at its own step, not here.
            }
            for (const auto& id : ids) {
                if (reads.tailMutations.contains(id)) continue;
                TailMutation tail;
                try {
                    tail.record = mutationOn(db, id);
                } catch (...) {
                    tail.failure = std::current_exception();
                }
                reads.tailMutations.emplace(id, std::move(tail));
            }
        }
        reads.sequence = reserveSequenceOn(db);
        return reads;
    };
    co_return co_await runAtomic(std::move(work), std::move(transaction));
}

QCoro::Task<std::int64_t> OfflineDatabase::reserveDeviceSequence(OfflineTransaction transaction) {
    auto work = [](SQLite::Database& db) { return reserveSequenceOn(db); };
    co_return co_await runAtomic(std::move(work), std::move(transaction));
}

QCoro::Task<bool> OfflineDatabase::hasCausalAncestor(OfflineMutationRecord record, std::string ancestorId,
                                                     std::shared_ptr<OfflineMutationLookupCache> cache,
                                                     OfflineTransaction transaction) {
    if (!cache) cache = std::make_shared<OfflineMutationLookupCache>();
    std::vector<std::string> stack(record.dependencyIds.begin(), record.dependencyIds.end());
    std::unordered_set<std::string> visited;
    while (!stack.empty() && visited.size() < kAncestorVisitLimit) {
        const std::string id = std::move(stack.back());
        stack.pop_back();
        if (!visited.insert(id).second) continue;
        if (id == ancestorId) co_return true;
        auto found = cache->find(id);
        if (found == cache->end()) {
            auto read = co_await mutation(id, transaction);
            found = cache->emplace(id, std::move(read)).first;
        }
        if (found->second) {
            stack.insert(stack.end(), found->second->dependencyIds.begin(), found->second->dependencyIds.end());
        }
    }
    co_return false;
}

QCoro::Task<bool> OfflineDatabase::hasUnresolvedMutationConflict(OfflineOutboxRow row, OfflineTransaction transaction) {
    auto work = [row = std::move(row)](SQLite::Database& db) {
        SQLite::Statement statement(db,
                                    "SELECT 1 FROM \"offline_conflicts\" WHERE \"status\" <> 'resolved' AND "
                                    "(\"mutation_id\" = ? OR (\"entity_type\" = ? AND \"entity_id\" = ?)) LIMIT 1");
        statement.bind(1, row.mutationId);
        statement.bind(2, row.aggregateType);
        statement.bind(3, row.aggregateId);
        return statement.executeStep();
    };
    co_return co_await run(std::move(work), std::move(transaction));
}

}  // namespace norvek::offline
