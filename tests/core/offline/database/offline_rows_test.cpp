#include "core/offline/database/offline_mutation_decoding.h"
#include "core/offline/database/offline_rows.h"
#include "core/offline/database/offline_statement_cache.h"
#include "core/offline/database/offline_table.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

using namespace norvek::offline;
using Json = nlohmann::ordered_json;

namespace {

std::vector<std::string> namesOf(const OfflineColumnValues& values) {
    std::vector<std::string> names;
    for (const auto& [name, value] : values) names.push_back(name);
    return names;
}

std::vector<std::string> namesOf(const OfflineTableSchema& schema) {
    std::vector<std::string> names;
    for (const auto& column : schema.columns) names.emplace_back(column.name);
    return names;
}

// Writes a fully given companion into a fresh table and reads the one row back.
template <class Row, class Companion>
Row roundTrip(const Companion& companion) {
    SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(Row::schema().createStatement());
    EXPECT_EQ(namesOf(companion.columns()), namesOf(Row::schema()));  // every column, in table order
    offlineInsert(db, Row::schema(), companion.columns());
    const auto rows = offlineSelect<Row>(db, {});
    forgetOfflineStatements(db);
    EXPECT_EQ(rows.size(), 1u);
    return rows.empty() ? Row{} : rows.front();
}

OfflineInstant at(std::int64_t seconds, std::int64_t extraMicros = 0) {
    return offlineInstantFromMicros(seconds * 1'000'000 + extraMicros);
}

}  // namespace

TEST(OfflineRows, EachRowReadsWritesAndShowsItsColumnsInTableOrder) {
    OfflineMetadataCompanion metadata;
    metadata.key = std::string("device_sequence");
    metadata.integerValue = std::optional<std::int64_t>(7);
    metadata.textValue = std::optional<std::string>();
    EXPECT_EQ(roundTrip<OfflineMetadataRow>(metadata).toJson().dump(),
              R"({"key":"device_sequence","integerValue":7,"textValue":null})");

    OfflineProjectionsCompanion projection;
    projection.partition = std::string("sales");
    projection.entityType = std::string("sale");
    projection.entityId = std::string("s-1");
    projection.version = 3;
    projection.encryptedData = std::string("{}");
    projection.tombstone = true;
    projection.pendingMutationId = std::optional<std::string>("m-1");
    projection.updatedAt = at(100, 999'999);  // whole seconds are stored
    EXPECT_EQ(roundTrip<OfflineProjectionRow>(projection).toJson().dump(),
              R"({"partition":"sales","entityType":"sale","entityId":"s-1","version":3,"encryptedData":"{}",)"
              R"("tombstone":true,"pendingMutationId":"m-1","updatedAt":100000})");

    OfflineOutboxCompanion outbox;
    outbox.mutationId = std::string("m-1");
    outbox.sequence = 4;
    outbox.domain = std::string("sales");
    outbox.action = std::string("sale.create");
    outbox.aggregateType = std::string("sale");
    outbox.aggregateId = std::string("s-1");
    outbox.baseVersion = std::optional<std::int64_t>();
    outbox.happenedAt = at(-2, 500'000);  // cut toward zero
    outbox.happenedAtMicroseconds = std::optional<std::int64_t>(-1'500'000);
    outbox.actorEmployeeId = std::optional<std::string>("e-1");
    outbox.dependencyIdsJson = std::string(R"(["m-0"])");
    outbox.policyRefsJson = std::string("[]");
    outbox.payloadVersion = std::string("v1");
    outbox.encryptedPayload = std::string("{}");
    outbox.fingerprint = std::string("f");
    outbox.signature = std::string("s");
    outbox.signingKeyVersion = 2;
    outbox.status = std::string("pending");
    outbox.attemptCount = 1;
    outbox.nextAttemptAt = std::optional<OfflineInstant>(at(50));
    outbox.lastErrorCode = std::optional<std::string>();
    outbox.createdAt = at(10);
    outbox.updatedAt = at(11);
    EXPECT_EQ(roundTrip<OfflineOutboxRow>(outbox).toJson().dump(),
              R"({"mutationId":"m-1","sequence":4,"domain":"sales","action":"sale.create","aggregateType":"sale",)"
              R"("aggregateId":"s-1","baseVersion":null,"happenedAt":-1000,"happenedAtMicroseconds":-1500000,)"
              R"("actorEmployeeId":"e-1","dependencyIdsJson":"[\"m-0\"]","policyRefsJson":"[]","payloadVersion":"v1",)"
              R"("encryptedPayload":"{}","fingerprint":"f","signature":"s","signingKeyVersion":2,"status":"pending",)"
              R"("attemptCount":1,"nextAttemptAt":50000,"lastErrorCode":null,"createdAt":10000,"updatedAt":11000})");

    OfflineSyncCheckpointsCompanion checkpoint;
    checkpoint.partition = std::string("catalog");
    checkpoint.cursor = std::string("c-9");
    checkpoint.hasMore = false;
    checkpoint.updatedAt = at(12);
    EXPECT_EQ(roundTrip<OfflineSyncCheckpointRow>(checkpoint).toJson().dump(),
              R"({"partition":"catalog","cursor":"c-9","hasMore":false,"updatedAt":12000})");

    OfflineConflictsCompanion conflict;
    conflict.conflictId = std::string("change:1");
    conflict.mutationId = std::optional<std::string>("m-1");
    conflict.partition = std::optional<std::string>();
    conflict.entityType = std::optional<std::string>("sale");
    conflict.entityId = std::optional<std::string>("s-1");
    conflict.encryptedDetails = std::string("{}");
    conflict.status = std::string("unresolved");
    conflict.createdAt = at(13);
    conflict.updatedAt = at(14);
    EXPECT_EQ(roundTrip<OfflineConflictRow>(conflict).toJson().dump(),
              R"({"conflictId":"change:1","mutationId":"m-1","partition":null,"entityType":"sale","entityId":"s-1",)"
              R"("encryptedDetails":"{}","status":"unresolved","createdAt":13000,"updatedAt":14000})");
}

TEST(OfflineRows, AnUpdateWritesOnlyTheGivenColumns) {
    OfflineOutboxCompanion update;
    update.status = std::string("retry");
    update.nextAttemptAt = std::optional<OfflineInstant>();  // given as null
    update.updatedAt = at(20);
    const auto columns = update.columns();
    EXPECT_EQ(namesOf(columns), (std::vector<std::string>{"status", "next_attempt_at", "updated_at"}));
    EXPECT_EQ(columns[0].second, OfflineSqlValue(std::string("retry")));
    EXPECT_EQ(columns[1].second, OfflineSqlValue(nullptr));
    EXPECT_EQ(columns[2].second, OfflineSqlValue(std::int64_t{20}));
    EXPECT_TRUE(OfflineMetadataCompanion{}.columns().empty());
}

// The header's stored forms are the ones every earlier build wrote.
TEST(OfflineRows, AMutationHeaderBecomesItsOutboxColumnsAndBack) {
    OfflineMutationHeader header;
    header.mutationId = "m-1";
    header.domain = "sales";
    header.action = "sale.create";
    header.aggregateType = "sale";
    header.aggregateId = "s-1";
    header.baseVersion = 4;
    header.happenedAt = at(1'767'225'600, 123'456);
    header.actorEmployeeId = "e-1";
    header.dependencyIds = {"m-0", "m-\"q\""};
    header.policyRefs = {{"tax", "t-1", 3}, {"price", "p-1", 9}};
    header.payloadVersion = "sale.v1";

    OfflineOutboxCompanion outbox;
    giveOfflineMutationHeader(outbox, header);
    EXPECT_EQ(*outbox.dependencyIdsJson, R"(["m-0","m-\"q\""])");
    EXPECT_EQ(*outbox.policyRefsJson,
              R"([{"type":"tax","id":"t-1","version":3},{"type":"price","id":"p-1","version":9}])");
    EXPECT_EQ(outbox.happenedAt->time_since_epoch(), header.happenedAt.time_since_epoch());
    EXPECT_EQ(**outbox.happenedAtMicroseconds, 1'767'225'600'123'456);
    EXPECT_EQ(namesOf(outbox.columns()),
              (std::vector<std::string>{"mutation_id", "domain", "action", "aggregate_type", "aggregate_id",
                                        "base_version", "happened_at", "happened_at_microseconds", "actor_employee_id",
                                        "dependency_ids_json", "policy_refs_json", "payload_version"}));

    outbox.sequence = 1;
    outbox.encryptedPayload = std::string("{}");
    outbox.fingerprint = std::string("f");
    outbox.signature = std::string("s");
    outbox.status = std::string("pending");
    outbox.createdAt = at(1);
    outbox.updatedAt = at(1);
    SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(offlineOutboxSchema().createStatement());
    offlineInsert(db, offlineOutboxSchema(), outbox.columns());
    EXPECT_EQ(db.execAndGet(R"(SELECT "happened_at" FROM "offline_outbox")").getInt64(), 1'767'225'600);
    const auto row = offlineSelect<OfflineOutboxRow>(db, {}).front();
    forgetOfflineStatements(db);
    EXPECT_EQ(offlineMutationHeaderOf(row), header);
    const auto record = offlineMutationRecordOf(row);
    EXPECT_EQ(record.header(), header);
    EXPECT_EQ(record.sequence, 1);
}
