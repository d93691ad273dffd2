#pragma once

#include "core/common/clock.h"
#include "core/offline/database/offline_async_gate.h"
#include "core/offline/database/offline_database_exception.h"
#include "core/offline/database/offline_database_worker.h"
#include "core/offline/database/offline_rows.h"
#include "core/offline/database/offline_table.h"
#include "core/offline/database/offline_transaction.h"
#include "core/offline/domain/offline_mutation_draft.h"
#include "core/offline/domain/offline_mutation_record.h"
#include "core/offline/domain/offline_projection_record.h"
#include "core/offline/domain/offline_projection_write.h"

#include <qcoro/qcorotask.h>

#include <coroutine>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace norvek::offline {

// The outbox records an ancestor walk has read, kept by the caller across walks.
using OfflineMutationLookupCache = std::map<std::string, std::optional<OfflineMutationRecord>>;

// One replica file: five tables served from a database worker thread of its own.
//
// Routing: every operation takes an optional transaction handle as its last argument.
// - With an open handle of this database, the work runs inside that transaction at once.
// - Without one, it waits until no transaction holds the database (first come, first served),
//   so it can never slip into somebody else's open transaction.
// Call from the thread that opened the database (the event loop) only.
class OfflineDatabase {
public:
    // Nothing is opened here: the first statement opens the file, runs the PRAGMAs and the
    // migration, and receives their failure.
    explicit OfflineDatabase(std::string path, core::Clock& clock = core::Clock::system());
    ~OfflineDatabase();
    OfflineDatabase(const OfflineDatabase&) = delete;
    OfflineDatabase& operator=(const OfflineDatabase&) = delete;

    const std::string& path() const { return path_; }
    core::Clock& clock() const { return clock_; }

    // Waits for every transaction and statement sent before, then closes the connection and
    // ends the worker. Later calls fail with "The offline database is closed.".
    QCoro::Task<void> close();
    bool isClosed() const { return closed_; }

    // ---- General access (the exchange and other stores build on these) ----

    // Runs `fn(SQLite::Database&)` on the worker. Statements inside must bind every value.
    template <class F>
    QCoro::Task<std::invoke_result_t<F, SQLite::Database&>> run(F fn, OfflineTransaction transaction = {});

    // Like run, with `fn` all-or-nothing: inside a transaction as a savepoint, outside as a
    // transaction of its own; either way one trip to the worker.
    template <class F>
    QCoro::Task<std::invoke_result_t<F, SQLite::Database&>> runAtomic(F fn, OfflineTransaction transaction = {});

    // Runs an asynchronous action inside one transaction; the action may await other work
    // while the transaction stays open, and passes the handle to the statements it makes.
    // With an open `outer` handle of this database the action runs as a savepoint inside it.
    // Otherwise it runs after every transaction asked for before it: those asked for while a
    // group is in its turn share the next database transaction, each under a savepoint of its
    // own, and each caller is answered once that transaction has committed. A failure of the
    // action rolls back what it wrote and reaches the caller unchanged.
    template <class T>
    QCoro::Task<T> transaction(std::function<QCoro::Task<T>(OfflineTransaction)> action, OfflineTransaction outer = {});

    OfflineTable<OfflineMetadataRow, OfflineMetadataCompanion> offlineMetadata() {
        return OfflineTable<OfflineMetadataRow, OfflineMetadataCompanion>(*this);
    }
    OfflineTable<OfflineProjectionRow, OfflineProjectionsCompanion> offlineProjections() {
        return OfflineTable<OfflineProjectionRow, OfflineProjectionsCompanion>(*this);
    }
    OfflineTable<OfflineOutboxRow, OfflineOutboxCompanion> offlineOutbox() {
        return OfflineTable<OfflineOutboxRow, OfflineOutboxCompanion>(*this);
    }
    OfflineTable<OfflineSyncCheckpointRow, OfflineSyncCheckpointsCompanion> offlineSyncCheckpoints() {
        return OfflineTable<OfflineSyncCheckpointRow, OfflineSyncCheckpointsCompanion>(*this);
    }
    OfflineTable<OfflineConflictRow, OfflineConflictsCompanion> offlineConflicts() {
        return OfflineTable<OfflineConflictRow, OfflineConflictsCompanion>(*this);
    }

    // ---- Shared reads and writes ----

    // The text of a metadata key, or none when the row or its text is absent.
    QCoro::Task<std::optional<std::string>> metadataText(std::string key, OfflineTransaction transaction = {});
    // The texts of several keys, read in one trip, in the order of `keys`.
    QCoro::Task<std::vector<std::optional<std::string>>> metadataTexts(std::vector<std::string> keys,
                                                                       OfflineTransaction transaction = {});
    // Upserts the text; an existing row keeps its integer value.
    QCoro::Task<void> writeMetadataText(std::string key, std::optional<std::string> value,
                                        OfflineTransaction transaction = {});
    QCoro::Task<std::optional<OfflineMutationRecord>> mutation(std::string mutationId,
                                                               OfflineTransaction transaction = {});
    // Every checkpoint, by partition ascending.
    QCoro::Task<std::vector<OfflineCheckpointRecord>> checkpoints(OfflineTransaction transaction = {});
    // One marker per conflict whose status is "unresolved", oldest first.
    QCoro::Task<std::vector<OfflineConflictRecord>> unresolvedConflicts(OfflineTransaction transaction = {});
    // Outbox rows still waiting for the back office, by sequence; no payloads.
    QCoro::Task<std::vector<OfflineMutationRecoveryRecord>> recoveryMutationRecords(
        OfflineTransaction transaction = {});

    // ---- Projections ----

    // Tombstones included.
    QCoro::Task<std::optional<OfflineProjectionRecord>> projection(std::string partition, std::string entityType,
                                                                   std::string entityId,
                                                                   OfflineTransaction transaction = {});
    // Newest `updated_at` first, then by entity id.
    QCoro::Task<std::vector<OfflineProjectionRecord>> projections(std::string partition,
                                                                  std::optional<std::string> entityType = std::nullopt,
                                                                  bool includeTombstones = false,
                                                                  OfflineTransaction transaction = {});
    // Rows of partition "catalog" of that type among the ids (repeats asked once), 250 ids a query.
    QCoro::Task<std::vector<OfflineProjectionRecord>> projectionRowsForIds(std::vector<std::string> entityIds,
                                                                           std::string entityType,
                                                                           OfflineTransaction transaction = {});
    static constexpr std::size_t kIdBatchSize = 250;
    // The distinct ids in first-seen order, cut into the batches of one query each.
    static std::vector<std::vector<std::string>> idBatches(const std::vector<std::string>& ids);

    // ---- Offline commits ----

    // Stores the projections (primary, then additional in order), the outbox row and the
    // metadata updates in one nested transaction; returns the stored record (status pending).
    QCoro::Task<OfflineMutationRecord> commitLocalMutation(
        std::vector<OfflineProjectionWrite> additionalWrites,
        std::vector<std::pair<std::string, std::string>> metadataUpdates, OfflineMutationDraft mutation,
        OfflineProjectionWrite primaryWrite, OfflineTransaction transaction = {});
    // The reads of one commit in a single trip: projection rows and metadata texts in the order
    // asked, the outbox status of the entity tails, and the next device sequence number,
    // reserved. Call inside the commit's own transaction, whose rollback returns the number when
    // the commit fails.
    struct ProjectionKey {
        std::string partition;
        std::string entityType;
        std::string entityId;
    };
    struct CommitReadRequest {
        std::vector<ProjectionKey> projections;
        std::vector<std::string> metadataKeys;
        // Given the text found under the last metadata key, the mutations whose outbox status is
        // wanted. Runs on the worker: it must touch nothing shared.
        std::function<std::vector<std::string>(const std::optional<std::string>&)> tailMutationsOf;
    };
    struct TailMutation {
        std::optional<OfflineMutationRecord> record;
        std::exception_ptr failure;  // reading the row failed; the commit reports it in its place
    };
    struct CommitReads {
        std::vector<std::optional<OfflineProjectionRecord>> projections;
        std::vector<std::optional<std::string>> metadataTexts;
        std::map<std::string, TailMutation> tailMutations;
        std::int64_t sequence = 0;
    };
    QCoro::Task<CommitReads> readForCommit(CommitReadRequest request, OfflineTransaction transaction);
    // The next device sequence number; the first of a replica is 1.
    QCoro::Task<std::int64_t> reserveDeviceSequence(OfflineTransaction transaction = {});
    // Whether `ancestorId` is among the record's dependencies, transitively; at most 10,000
    // distinct ids are visited. `cache` is filled with every outbox row read.
    QCoro::Task<bool> hasCausalAncestor(OfflineMutationRecord record, std::string ancestorId,
                                        std::shared_ptr<OfflineMutationLookupCache> cache,
                                        OfflineTransaction transaction = {});
    // A conflict not "resolved" names the row's mutation, or its aggregate as entity.
    QCoro::Task<bool> hasUnresolvedMutationConflict(OfflineOutboxRow row, OfflineTransaction transaction = {});

private:
    // One caller of transaction() waiting for its turn in a group.
    struct GroupMember {
        std::function<QCoro::Task<void>(OfflineTransaction)> action;
        std::exception_ptr failure;
        std::coroutine_handle<> waiter;  // set while suspended
        bool done = false;
    };
    // Suspends a member until it is answered or asked to lead the next group.
    struct GroupTurn {
        GroupMember* member;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) noexcept { member->waiter = handle; }
        void await_resume() const noexcept {}
    };

    QCoro::Task<void> transactionCore(std::function<QCoro::Task<void>(OfflineTransaction)> action,
                                      OfflineTransaction outer);
    QCoro::Task<void> nestedTransaction(std::function<QCoro::Task<void>(OfflineTransaction)> action,
                                        OfflineTransaction outer);
    // Runs every member queued so far in one transaction, each under a savepoint of its own,
    // makes it durable and answers them.
    QCoro::Task<void> runGroup();
    // Runs one member under its savepoint; false when its failure took the whole transaction.
    QCoro::Task<bool> runMember(GroupMember& member);
    // The group's COMMIT; on failure every member that had succeeded gets that failure.
    QCoro::Task<void> commitGroup(const std::vector<GroupMember*>& succeeded);
    void answer(GroupMember& member);
    // The next queued member leads, or nobody does.
    void handOffGroup();
    // Throws when closed or when `transaction` is a handle whose transaction has ended.
    void checkUsable(const OfflineTransaction& transaction) const;
    bool joins(const OfflineTransaction& transaction) const { return transaction.belongsTo(*this); }

    std::string path_;
    core::Clock& clock_;
    // Transaction control statements waiting to travel with the next statement of the open
    // transaction (there is at most one, the gate sees to that).
    std::vector<std::string> takeDeferred();

    std::unique_ptr<OfflineDatabaseWorker> worker_;
    OfflineAsyncGate gate_;
    std::vector<std::string> deferred_;
    bool beginPending_ = false;
    bool closed_ = false;
    std::deque<GroupMember*> groupQueue_;  // asked for, not yet taken into a group
    bool groupLeading_ = false;            // some member is leading a group now
};

// Runs transaction control statements, each prepared once per connection.
void runOfflineControl(SQLite::Database& db, const std::vector<std::string>& statements);

// ---- Template definitions ----

template <class F>
QCoro::Task<std::invoke_result_t<F, SQLite::Database&>> OfflineDatabase::run(F fn, OfflineTransaction transaction) {
    using Result = std::invoke_result_t<F, SQLite::Database&>;
    checkUsable(transaction);
    if (joins(transaction)) {
        auto withDeferred = [prefix = takeDeferred(), fn = std::move(fn)](SQLite::Database& db) mutable -> Result {
            runOfflineControl(db, prefix);
            return fn(db);
        };
        if constexpr (std::is_void_v<Result>) {
            co_await worker_->call(std::move(withDeferred));
            co_return;
        } else {
            co_return co_await worker_->call(std::move(withDeferred));
        }
    }
    co_await gate_.lock();
    OfflineGateHold hold(gate_);
    checkUsable({});
    if constexpr (std::is_void_v<Result>) {
        co_await worker_->call(std::move(fn));
    } else {
        co_return co_await worker_->call(std::move(fn));
    }
}

template <class F>
QCoro::Task<std::invoke_result_t<F, SQLite::Database&>> OfflineDatabase::runAtomic(F fn,
                                                                                   OfflineTransaction transaction) {
    const bool nested = joins(transaction);
    auto atomic = [fn = std::move(fn), nested](SQLite::Database& db) mutable {
        static const std::vector<std::string> open{"SAVEPOINT offline_atomic"}, release{"RELEASE offline_atomic"},
            undo{"ROLLBACK TO offline_atomic", "RELEASE offline_atomic"}, begin{"BEGIN IMMEDIATE"}, commit{"COMMIT"},
            rollback{"ROLLBACK"};
        runOfflineControl(db, nested ? open : begin);
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<F, SQLite::Database&>>) {
                fn(db);
                runOfflineControl(db, nested ? release : commit);
            } else {
                auto result = fn(db);
                runOfflineControl(db, nested ? release : commit);
                return result;
            }
        } catch (...) {
            try {
                runOfflineControl(db, nested ? undo : rollback);
            } catch (...) {
                // The first failure is the one to report.
            }
            throw;
        }
    };
    return run(std::move(atomic), std::move(transaction));
}

template <class T>
QCoro::Task<T> OfflineDatabase::transaction(std::function<QCoro::Task<T>(OfflineTransaction)> action,
                                            OfflineTransaction outer) {
    if constexpr (std::is_void_v<T>) {
        co_await transactionCore(std::move(action), std::move(outer));
    } else {
        std::optional<T> result;
        std::function<QCoro::Task<void>(OfflineTransaction)> storing =
            [&result, action = std::move(action)](OfflineTransaction transaction) -> QCoro::Task<void> {
            auto value = co_await action(transaction);
            result.emplace(std::move(value));
        };
        co_await transactionCore(std::move(storing), std::move(outer));
        co_return std::move(*result);
    }
}

// Closures are named before they are awaited: the compiler in use mishandles a capturing
// lambda built inside a co_await expression.
template <class Row, class Companion>
QCoro::Task<std::vector<Row>> OfflineTable<Row, Companion>::select(OfflineWhere where,
                                                                   OfflineTransaction transaction) const {
    auto work = [where = std::move(where)](SQLite::Database& db) { return offlineSelect<Row>(db, where); };
    co_return co_await database_->run(std::move(work), std::move(transaction));
}

template <class Row, class Companion>
QCoro::Task<std::optional<Row>> OfflineTable<Row, Companion>::selectOne(OfflineWhere where,
                                                                        OfflineTransaction transaction) const {
    where.limit = 1;
    auto rows = co_await select(std::move(where), std::move(transaction));
    if (rows.empty()) co_return std::nullopt;
    co_return std::move(rows.front());
}

template <class Row, class Companion>
QCoro::Task<void> OfflineTable<Row, Companion>::insert(Companion values, OfflineTransaction transaction) const {
    auto work = [columns = values.columns()](SQLite::Database& db) { offlineInsert(db, Row::schema(), columns); };
    co_await database_->run(std::move(work), std::move(transaction));
}

template <class Row, class Companion>
QCoro::Task<void> OfflineTable<Row, Companion>::upsert(Companion values, OfflineTransaction transaction) const {
    auto work = [columns = values.columns()](SQLite::Database& db) { offlineUpsert(db, Row::schema(), columns); };
    co_await database_->run(std::move(work), std::move(transaction));
}

template <class Row, class Companion>
QCoro::Task<std::int64_t> OfflineTable<Row, Companion>::update(Companion values, OfflineWhere where,
                                                               OfflineTransaction transaction) const {
    auto work = [columns = values.columns(), where = std::move(where)](SQLite::Database& db) {
        return offlineUpdate(db, Row::schema(), columns, where);
    };
    co_return co_await database_->run(std::move(work), std::move(transaction));
}

template <class Row, class Companion>
QCoro::Task<std::int64_t> OfflineTable<Row, Companion>::remove(OfflineWhere where,
                                                               OfflineTransaction transaction) const {
    auto work = [where = std::move(where)](SQLite::Database& db) { return offlineDelete(db, Row::schema(), where); };
    co_return co_await database_->run(std::move(work), std::move(transaction));
}

}  // namespace norvek::offline
