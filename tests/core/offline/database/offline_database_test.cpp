#include "core/offline/database/offline_database.h"
#include "core/offline/database/offline_mutation_decoding.h"
#include "core/network/async_latch.h"
#include "support/temp_app_support.h"
#include "support/wait_for_result.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>

using namespace norvek::offline;
using norvek::testing::waitForResult;

namespace {

class ReplicaDatabase : public ::testing::Test {
protected:
    ReplicaDatabase() : database(QDir(support.path()).filePath("replica.sqlite").toStdString()) {}
    ~ReplicaDatabase() override { waitForResult(database.close()); }

    OfflineOutboxCompanion outboxRow(const std::string& id, std::int64_t sequence,
                                     const std::string& status = "pending") {
        OfflineOutboxCompanion row;
        row.mutationId = id;
        row.sequence = sequence;
        row.domain = std::string("sales");
        row.action = std::string("sale.create");
        row.aggregateType = std::string("sale");
        row.aggregateId = std::string("s-" + id);
        row.happenedAt = offlineInstantFromSeconds(1'700'000'000);
        row.dependencyIdsJson = std::string("[]");
        row.policyRefsJson = std::string("[]");
        row.payloadVersion = std::string("v1");
        row.encryptedPayload = std::string("{}");
        row.fingerprint = std::string("f");
        row.signature = std::string("s");
        row.status = status;
        row.createdAt = offlineInstantFromSeconds(1);
        row.updatedAt = offlineInstantFromSeconds(1);
        return row;
    }

    OfflineConflictsCompanion conflictRow(const std::string& id, const std::string& status,
                                          std::int64_t createdAt = 1) {
        OfflineConflictsCompanion row;
        row.conflictId = id;
        row.encryptedDetails = std::string("{}");
        row.status = status;
        row.createdAt = offlineInstantFromSeconds(createdAt);
        row.updatedAt = offlineInstantFromSeconds(createdAt);
        return row;
    }

    norvek::testing::TempAppSupport support;
    OfflineDatabase database;
};

}  // namespace

TEST_F(ReplicaDatabase, MetadataTextsKeepTheirIntegerValues) {
    EXPECT_EQ(waitForResult(database.metadataText("k")), std::nullopt);
    waitForResult(database.writeMetadataText("k", std::string("one")));
    EXPECT_EQ(waitForResult(database.metadataText("k")), "one");
    waitForResult(database.writeMetadataText("k", std::nullopt));
    EXPECT_EQ(waitForResult(database.metadataText("k")), std::nullopt);
    EXPECT_EQ(waitForResult(database.offlineMetadata().select()).size(), 1u);  // the row remains

    OfflineMetadataCompanion counter;
    counter.key = std::string("device_sequence");
    counter.integerValue = std::optional<std::int64_t>(41);
    waitForResult(database.offlineMetadata().insert(counter));
    waitForResult(database.writeMetadataText("device_sequence", std::string("text")));
    const auto rows =
        waitForResult(database.offlineMetadata().select({"\"key\" = ?", {std::string("device_sequence")}}));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (OfflineMetadataRow{"device_sequence", 41, "text"}));
    EXPECT_EQ(waitForResult(database.reserveDeviceSequence()), 42);
    EXPECT_EQ(waitForResult(database.metadataText("device_sequence")), "text");
}

TEST_F(ReplicaDatabase, MutationRecordsDecodeTheirStoredForms) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> micros;
        const char* dependencies;
        const char* policies;
        const char* status;
        std::optional<std::int64_t> expectedMicros;  // none: the read fails
        bool consistent;
        const char* failure;
    } cases[] = {
        {"precise time in the stored second", 43'205'123'456, "[]", "[]", "pending", 43'205'123'456, true, nullptr},
        {"precise time outside the second", 43'206'000'000, "[]", "[]", "pending", 43'205'000'000, false, nullptr},
        {"precise time beyond the range", 8'640'000'000'000'000'001, "[]", "[]", "pending", 43'205'000'000, false,
         nullptr},
        {"no precise time", std::nullopt, "[\"a\",\"b\"]", "[{\"type\":\"tax\",\"id\":\"t1\",\"version\":2,\"x\":1}]",
         "reviewRequired", 43'205'000'000, true, nullptr},
        {"number in the dependency list", std::nullopt, "[1]", "[]", "pending", std::nullopt, false,
         "Stored offline string list is invalid."},
        {"object as dependency list", std::nullopt, "{}", "[]", "pending", std::nullopt, false,
         "Stored offline string list is invalid."},
        {"version written 2.0", std::nullopt, "[]", "[{\"type\":\"tax\",\"id\":\"t1\",\"version\":2.0}]", "pending",
         std::nullopt, false, "Stored offline policy reference is invalid."},
        {"policy without id", std::nullopt, "[]", "[{\"type\":\"tax\",\"version\":2}]", "pending", std::nullopt, false,
         "Stored offline policy reference is invalid."},
        {"policy object instead of list", std::nullopt, "[]", "{}", "pending", std::nullopt, false,
         "Stored offline policy references are invalid."},
        {"wire form of a status", std::nullopt, "[]", "[]", "review_required", std::nullopt, false, "No element"},
    };
    int sequence = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = "m-" + std::to_string(++sequence);
        auto row = outboxRow(id, sequence, c.status);
        row.happenedAt = offlineInstantFromSeconds(43'205);
        row.happenedAtMicroseconds = c.micros;
        row.dependencyIdsJson = std::string(c.dependencies);
        row.policyRefsJson = std::string(c.policies);
        waitForResult(database.offlineOutbox().insert(row));
        if (!c.expectedMicros) {
            try {
                waitForResult(database.mutation(id));
                ADD_FAILURE() << "read succeeded";
            } catch (const std::exception& error) {
                EXPECT_STREQ(error.what(), c.failure);
            }
            continue;
        }
        const auto record = waitForResult(database.mutation(id));
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(offlineEpochMicros(record->happenedAt), *c.expectedMicros);
        EXPECT_EQ(record->timestampConsistent, c.consistent);
    }
    const auto record = waitForResult(database.mutation("m-4"));
    EXPECT_EQ(record->dependencyIds, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(record->policyRefs, (std::vector<OfflinePolicyReference>{{"tax", "t1", 2}}));
    EXPECT_EQ(record->status, OfflineMutationStatus::reviewRequired);
    EXPECT_EQ(waitForResult(database.mutation("absent")), std::nullopt);
}

TEST_F(ReplicaDatabase, CheckpointsConflictsAndRecoveryRecords) {
    EXPECT_TRUE(waitForResult(database.checkpoints()).empty());
    for (const auto* partition : {"sales", "catalog"}) {
        OfflineSyncCheckpointsCompanion checkpoint;
        checkpoint.partition = std::string(partition);
        checkpoint.cursor = std::string("c-") + partition;
        checkpoint.updatedAt = offlineInstantFromSeconds(1);
        waitForResult(database.offlineSyncCheckpoints().upsert(checkpoint));
    }
    EXPECT_EQ(waitForResult(database.checkpoints()),
              (std::vector<OfflineCheckpointRecord>{{"catalog", "c-catalog"}, {"sales", "c-sales"}}));

    waitForResult(database.offlineConflicts().insert(conflictRow("c-1", "resolved")));
    waitForResult(database.offlineConflicts().insert(conflictRow("c-2", "retry_requested")));
    EXPECT_TRUE(waitForResult(database.unresolvedConflicts()).empty());
    waitForResult(database.offlineConflicts().insert(conflictRow("c-3", "unresolved")));
    EXPECT_EQ(waitForResult(database.unresolvedConflicts()).size(), 1u);

    const char* statuses[] = {"pending",        "sending",  "applied", "replayed", "conflict",
                              "reviewRequired", "rejected", "retry",   "resolved"};
    std::int64_t sequence = 10;
    for (const auto* status : statuses)
        waitForResult(database.offlineOutbox().insert(outboxRow(status, sequence--, status)));
    std::vector<std::string> listed;
    for (const auto& record : waitForResult(database.recoveryMutationRecords())) listed.push_back(record.mutationId);
    // By sequence ascending; settled states never appear.
    EXPECT_EQ(listed,
              (std::vector<std::string>{"retry", "rejected", "reviewRequired", "conflict", "sending", "pending"}));
}

TEST_F(ReplicaDatabase, UpsertWritesOnlyTheGivenColumns) {
    OfflineProjectionsCompanion row;
    row.partition = std::string("catalog");
    row.entityType = std::string("product");
    row.entityId = std::string("p-1");
    row.version = 1;
    row.encryptedData = std::string("{}");
    row.pendingMutationId = std::optional<std::string>("m-1");
    row.updatedAt = offlineInstantFromSeconds(5);
    waitForResult(database.offlineProjections().upsert(row));
    OfflineProjectionsCompanion change;
    change.partition = row.partition;
    change.entityType = row.entityType;
    change.entityId = row.entityId;
    change.version = 2;
    change.encryptedData = std::string("{\"v\":2}");
    change.tombstone = true;
    change.updatedAt = offlineInstantFromSeconds(6);
    waitForResult(database.offlineProjections().upsert(change));  // pending mutation id not given: kept
    auto stored = waitForResult(database.projection("catalog", "product", "p-1"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, (OfflineProjectionRecord{"catalog", "product", "p-1", 2, "{\"v\":2}", true, "m-1"}));

    OfflineProjectionsCompanion settle;
    settle.pendingMutationId = std::optional<std::string>();  // given as null
    OfflineWhere where;
    where.sql = "\"entity_id\" = ?";
    where.params.emplace_back(std::string("p-1"));
    EXPECT_EQ(waitForResult(database.offlineProjections().update(settle, where)), 1);
    stored = waitForResult(database.projection("catalog", "product", "p-1"));
    EXPECT_EQ(stored->pendingMutationId, std::nullopt);
    EXPECT_EQ(stored->version, 2);
}

TEST_F(ReplicaDatabase, OutsideStatementsWaitForAnOpenTransaction) {
    std::vector<std::string> events;
    bool outsideDone = false;
    QCoro::Task<void> outside;
    auto readFromOutside = [&]() -> QCoro::Task<void> {
        const auto seen = co_await database.metadataText("k");
        events.push_back("outside saw " + seen.value_or("nothing"));
        outsideDone = true;
    };
    auto transaction = database.transaction<void>([&](OfflineTransaction tx) -> QCoro::Task<void> {
        co_await database.writeMetadataText("k", std::string("inside"), tx);
        // A statement from outside, sent while this transaction is open, must wait for it.
        outside = readFromOutside();
        co_await database.writeMetadataText("k", std::string("committed"), tx);
        events.push_back("inside done");
    });
    waitForResult(std::move(transaction));
    QCoro::waitFor(std::move(outside));
    EXPECT_TRUE(outsideDone);
    EXPECT_EQ(events, (std::vector<std::string>{"inside done", "outside saw committed"}));
}

TEST_F(ReplicaDatabase, FailuresRollBackAndNestedFailuresStayInside) {
    EXPECT_THROW(waitForResult(database.transaction<void>([&](OfflineTransaction tx) -> QCoro::Task<void> {
                     co_await database.writeMetadataText("a", std::string("1"), tx);
                     throw std::runtime_error("boom");
                 })),
                 std::runtime_error);
    EXPECT_EQ(waitForResult(database.metadataText("a")), std::nullopt);

    waitForResult(database.transaction<void>([&](OfflineTransaction tx) -> QCoro::Task<void> {
        co_await database.writeMetadataText("outer", std::string("kept"), tx);
        try {
            co_await database.transaction<void>(
                [&](OfflineTransaction inner) -> QCoro::Task<void> {
                    co_await database.writeMetadataText("inner", std::string("dropped"), inner);
                    throw std::runtime_error("inner");
                },
                tx);
        } catch (const std::runtime_error&) {}
        const auto seen = co_await database.metadataText("inner", tx);
        EXPECT_EQ(seen, std::nullopt);
    }));
    EXPECT_EQ(waitForResult(database.metadataText("outer")), "kept");
    EXPECT_EQ(waitForResult(database.metadataText("inner")), std::nullopt);
}

TEST_F(ReplicaDatabase, CausalAncestorWalkStopsOnCyclesAndAtTheLimit) {
    auto row = [&](const std::string& id, int sequence, const std::string& deps) {
        auto r = outboxRow(id, sequence);
        r.dependencyIdsJson = deps;
        return r;
    };
    waitForResult(database.offlineOutbox().insert(row("a", 1, "[\"b\"]")));
    waitForResult(database.offlineOutbox().insert(row("b", 2, "[\"a\",\"c\"]")));
    waitForResult(database.offlineOutbox().insert(row("c", 3, "[]")));
    auto cache = std::make_shared<OfflineMutationLookupCache>();
    OfflineMutationRecord start;
    start.dependencyIds = {"a"};
    EXPECT_TRUE(waitForResult(database.hasCausalAncestor(start, "c", cache)));
    EXPECT_FALSE(waitForResult(database.hasCausalAncestor(start, "zzz", cache)));
    EXPECT_EQ(cache->size(), 3u);  // each row read once

    OfflineMutationRecord wide;
    for (int i = 0; i < 10'000; ++i) wide.dependencyIds.push_back("x" + std::to_string(i));
    wide.dependencyIds.insert(wide.dependencyIds.begin(), "target");  // taken last
    auto bigCache = std::make_shared<OfflineMutationLookupCache>();
    for (const auto& id : wide.dependencyIds) (*bigCache)[id] = std::nullopt;
    EXPECT_FALSE(waitForResult(database.hasCausalAncestor(wide, "target", bigCache)));
}

TEST_F(ReplicaDatabase, UnresolvedMutationConflicts) {
    OfflineOutboxRow row;
    row.mutationId = "m-1";
    row.aggregateType = "sale";
    row.aggregateId = "s-1";
    EXPECT_FALSE(waitForResult(database.hasUnresolvedMutationConflict(row)));
    auto resolved = conflictRow("c-1", "resolved");
    resolved.mutationId = std::optional<std::string>("m-1");
    waitForResult(database.offlineConflicts().insert(resolved));
    EXPECT_FALSE(waitForResult(database.hasUnresolvedMutationConflict(row)));
    auto byEntity = conflictRow("c-2", "retry_requested");
    byEntity.entityType = std::optional<std::string>("sale");
    byEntity.entityId = std::optional<std::string>("s-1");
    waitForResult(database.offlineConflicts().insert(byEntity));
    EXPECT_TRUE(waitForResult(database.hasUnresolvedMutationConflict(row)));
}

TEST_F(ReplicaDatabase, ClosedDatabaseRefusesWork) {
    waitForResult(database.close());
    try {
        waitForResult(database.metadataText("k"));
        FAIL();
    } catch (const OfflineDatabaseException& error) {
        EXPECT_STREQ(error.what(), "The offline database is closed.");
    }
}

// Transactions asked for while another is in its turn go together into the next database
// transaction, each under its own savepoint: a failure undoes its own writes only, those after
// it see the writes before it, and every caller hears back only once its rows are committed.
TEST_F(ReplicaDatabase, GroupedTransactionsFailAloneAndAnswerAfterTheirCommit) {
    using Action = std::function<QCoro::Task<void>(OfflineTransaction)>;
    norvek::core::AsyncLatch leaderMayEnd;
    auto committed = [&](const std::string& key) {
        SQLite::Database observer(database.path(), SQLite::OPEN_READONLY);
        SQLite::Statement read(observer, R"(SELECT COUNT(*) FROM "offline_metadata" WHERE "key" = ?)");
        read.bind(1, key);
        read.executeStep();
        return read.getColumn(0).getInt64() == 1;
    };
    std::vector<std::string> seenAtAnswer;
    auto writer = [&](std::string key, bool fail) -> Action {
        return [&, key, fail](OfflineTransaction tx) -> QCoro::Task<void> {
            const auto before = co_await database.metadataText("a", tx);
            co_await database.writeMetadataText(key, key + "<-" + before.value_or("none"), tx);
            if (key == "leader") co_await leaderMayEnd;
            if (fail) throw std::runtime_error("refused " + key);
        };
    };
    auto answered = [&](QCoro::Task<void> task, std::string key) -> QCoro::Task<void> {
        co_await std::move(task);
        seenAtAnswer.push_back(key + (committed(key) ? " committed" : " not committed"));
    };
    // The leader holds its turn open, so the three others queue and go into one group.
    auto leader = answered(database.transaction<void>(writer("leader", false)), "leader");
    auto a = answered(database.transaction<void>(writer("a", false)), "a");
    auto b = database.transaction<void>(writer("b", true));
    auto c = answered(database.transaction<void>(writer("c", false)), "c");
    QTimer::singleShot(20, [&] { leaderMayEnd.open(); });
    waitForResult(std::move(leader));
    waitForResult(std::move(a));
    EXPECT_THROW(waitForResult(std::move(b)), std::runtime_error);
    waitForResult(std::move(c));
    // The member that led its group hears back last, after resuming the others.
    std::sort(seenAtAnswer.begin(), seenAtAnswer.end());
    EXPECT_EQ(seenAtAnswer, (std::vector<std::string>{"a committed", "c committed", "leader committed"}));
    EXPECT_EQ(waitForResult(database.metadataText("b")), std::nullopt);
    EXPECT_EQ(waitForResult(database.metadataText("a")), "a<-none");
    EXPECT_EQ(waitForResult(database.metadataText("c")), "c<-a<-none");  // sees the write of the member before
}

// A member whose failure ends the whole database transaction must not take the members before
// it down: they run again in the next group and succeed; the ones after it run there too.
TEST_F(ReplicaDatabase, AFailureThatEndsTheTransactionRerunsTheMembersBeforeIt) {
    using Action = std::function<QCoro::Task<void>(OfflineTransaction)>;
    norvek::core::AsyncLatch leaderMayEnd;
    std::map<std::string, int> runs;
    auto writer = [&](std::string key) -> Action {
        return [&, key](OfflineTransaction tx) -> QCoro::Task<void> {
            ++runs[key];
            co_await database.writeMetadataText(key, std::string("written"), tx);
            if (key == "leader") co_await leaderMayEnd;
        };
    };
    Action breaking = [&](OfflineTransaction tx) -> QCoro::Task<void> {
        ++runs["breaking"];
        co_await database.writeMetadataText("breaking", std::string("written"), tx);
        auto endTransaction = [](SQLite::Database& db) { db.exec("ROLLBACK"); };
        co_await database.run(std::move(endTransaction), tx);
        throw std::runtime_error("ended the transaction");
    };
    auto leader = database.transaction<void>(writer("leader"));
    auto before = database.transaction<void>(writer("before"));
    auto broken = database.transaction<void>(breaking);
    auto after = database.transaction<void>(writer("after"));
    QTimer::singleShot(20, [&] { leaderMayEnd.open(); });
    waitForResult(std::move(leader));
    waitForResult(std::move(before));
    EXPECT_THROW(waitForResult(std::move(broken)), std::runtime_error);
    waitForResult(std::move(after));
    for (const char* key : {"leader", "before", "after"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(waitForResult(database.metadataText(key)), "written");
    }
    EXPECT_EQ(waitForResult(database.metadataText("breaking")), std::nullopt);
    EXPECT_EQ(runs, (std::map<std::string, int>{{"leader", 1}, {"before", 2}, {"breaking", 1}, {"after", 1}}));
}
