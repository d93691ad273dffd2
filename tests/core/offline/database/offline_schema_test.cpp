#include "core/offline/database/offline_database.h"
#include "core/offline/database/offline_schema.h"
#include "support/temp_app_support.h"
#include "support/wait_for_result.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace norvek::offline;
using norvek::testing::waitForResult;

namespace {

struct TempFile {
    norvek::testing::TempAppSupport support;
    std::string path = QDir(support.path()).filePath("replica.sqlite").toStdString();
};

std::int64_t userVersion(const std::string& path) {
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    return db.execAndGet("PRAGMA user_version").getInt64();
}

std::vector<std::string> columnsOf(const std::string& path, const std::string& table) {
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    SQLite::Statement info(db, "SELECT name FROM pragma_table_info(?) ORDER BY cid");
    info.bind(1, table);
    std::vector<std::string> names;
    while (info.executeStep()) names.push_back(info.getColumn(0).getString());
    return names;
}

QByteArray fileBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opens the file through the database worker (set-up and migration) and runs one statement.
void openThroughWorker(const std::string& path) {
    OfflineDatabase database(path);
    waitForResult(database.metadataText("probe"));
    waitForResult(database.close());
}

// The tables of a file written by the first schema version.
void writeVersionOneFile(const std::string& path) {
    SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(offlineMetadataSchema().createStatement());
    db.exec(offlineProjectionsSchema().createStatement());
    db.exec(
        R"(CREATE TABLE "offline_outbox" ("mutation_id" TEXT NOT NULL, "sequence" INTEGER NOT NULL UNIQUE, "domain" TEXT NOT NULL, "action" TEXT NOT NULL, "aggregate_type" TEXT NOT NULL, "aggregate_id" TEXT NOT NULL, "base_version" INTEGER NULL, "happened_at" INTEGER NOT NULL, "actor_employee_id" TEXT NULL, "dependency_ids_json" TEXT NOT NULL, "policy_refs_json" TEXT NOT NULL, "payload_version" TEXT NOT NULL, "encrypted_payload" TEXT NOT NULL, "fingerprint" TEXT NOT NULL, "signature" TEXT NOT NULL, "status" TEXT NOT NULL, "attempt_count" INTEGER NOT NULL DEFAULT 0, "next_attempt_at" INTEGER NULL, "last_error_code" TEXT NULL, "created_at" INTEGER NOT NULL, "updated_at" INTEGER NOT NULL, PRIMARY KEY ("mutation_id"));)");
    db.exec(
        R"(INSERT INTO "offline_outbox" ("mutation_id", "sequence", "domain", "action", "aggregate_type", "aggregate_id", "happened_at", "dependency_ids_json", "policy_refs_json", "payload_version", "encrypted_payload", "fingerprint", "signature", "status", "created_at", "updated_at") VALUES ('m-1', 1, 'sales', 'sale.create', 'sale', 's-1', 100, '[]', '[]', 'v1', '{}', 'f', 's', 'pending', 100, 100))");
    db.exec("PRAGMA user_version = 1");
}

}  // namespace

TEST(OfflineSchema, FreshFileHasTheExactTablesAndVersionThree) {
    TempFile file;
    openThroughWorker(file.path);
    EXPECT_EQ(userVersion(file.path), 3);

    const std::map<std::string, std::string> expected{
        {"offline_metadata",
         R"(CREATE TABLE "offline_metadata" ("key" TEXT NOT NULL, "integer_value" INTEGER NULL, "text_value" TEXT NULL, PRIMARY KEY ("key")))"},
        {"offline_projections",
         R"(CREATE TABLE "offline_projections" ("partition" TEXT NOT NULL, "entity_type" TEXT NOT NULL, "entity_id" TEXT NOT NULL, "version" INTEGER NOT NULL, "encrypted_data" TEXT NOT NULL, "tombstone" INTEGER NOT NULL DEFAULT 0 CHECK ("tombstone" IN (0, 1)), "pending_mutation_id" TEXT NULL, "updated_at" INTEGER NOT NULL, PRIMARY KEY ("partition", "entity_type", "entity_id")))"},
        {"offline_outbox",
         R"(CREATE TABLE "offline_outbox" ("mutation_id" TEXT NOT NULL, "sequence" INTEGER NOT NULL UNIQUE, "domain" TEXT NOT NULL, "action" TEXT NOT NULL, "aggregate_type" TEXT NOT NULL, "aggregate_id" TEXT NOT NULL, "base_version" INTEGER NULL, "happened_at" INTEGER NOT NULL, "happened_at_microseconds" INTEGER NULL, "actor_employee_id" TEXT NULL, "dependency_ids_json" TEXT NOT NULL, "policy_refs_json" TEXT NOT NULL, "payload_version" TEXT NOT NULL, "encrypted_payload" TEXT NOT NULL, "fingerprint" TEXT NOT NULL, "signature" TEXT NOT NULL, "signing_key_version" INTEGER NOT NULL DEFAULT 1, "status" TEXT NOT NULL, "attempt_count" INTEGER NOT NULL DEFAULT 0, "next_attempt_at" INTEGER NULL, "last_error_code" TEXT NULL, "created_at" INTEGER NOT NULL, "updated_at" INTEGER NOT NULL, PRIMARY KEY ("mutation_id")))"},
        {"offline_sync_checkpoints",
         R"(CREATE TABLE "offline_sync_checkpoints" ("partition" TEXT NOT NULL, "cursor" TEXT NOT NULL, "has_more" INTEGER NOT NULL DEFAULT 0 CHECK ("has_more" IN (0, 1)), "updated_at" INTEGER NOT NULL, PRIMARY KEY ("partition")))"},
        {"offline_conflicts",
         R"(CREATE TABLE "offline_conflicts" ("conflict_id" TEXT NOT NULL, "mutation_id" TEXT NULL, "partition" TEXT NULL, "entity_type" TEXT NULL, "entity_id" TEXT NULL, "encrypted_details" TEXT NOT NULL, "status" TEXT NOT NULL, "created_at" INTEGER NOT NULL, "updated_at" INTEGER NOT NULL, PRIMARY KEY ("conflict_id")))"},
    };
    SQLite::Database db(file.path, SQLite::OPEN_READONLY);
    SQLite::Statement tables(db, "SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
    std::vector<std::string> order;
    while (tables.executeStep()) {
        const std::string name = tables.getColumn(0).getString();
        order.push_back(name);
        SCOPED_TRACE(name);
        ASSERT_TRUE(expected.contains(name));
        EXPECT_EQ(tables.getColumn(1).getString(), expected.at(name));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"offline_metadata", "offline_projections", "offline_outbox",
                                               "offline_sync_checkpoints", "offline_conflicts"}));
    EXPECT_EQ(columnsOf(file.path, "offline_outbox").size(), 23u);
    EXPECT_EQ(db.execAndGet("PRAGMA journal_mode").getString(), "wal");
}

TEST(OfflineSchema, UpgradesOlderFilesKeepingTheirRows) {
    struct Case {
        const char* name;
        int version;
    } cases[] = {{"version 1", 1}, {"version 2", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFile file;
        writeVersionOneFile(file.path);
        if (c.version == 2) {
            SQLite::Database db(file.path, SQLite::OPEN_READWRITE);
            db.exec(R"(ALTER TABLE "offline_outbox" ADD COLUMN "signing_key_version" INTEGER NOT NULL DEFAULT 7;)");
            db.exec(offlineSyncCheckpointsSchema().createStatement());
            db.exec(offlineConflictsSchema().createStatement());
            db.exec(
                R"(INSERT INTO "offline_conflicts" ("conflict_id", "encrypted_details", "status", "created_at", "updated_at") VALUES ('c-1', '{}', 'resolved', 1, 1))");
            db.exec("PRAGMA user_version = 2");
        }
        openThroughWorker(file.path);
        EXPECT_EQ(userVersion(file.path), 3);
        const auto columns = columnsOf(file.path, "offline_outbox");
        ASSERT_EQ(columns.size(), 23u);
        EXPECT_EQ(columns[21], "signing_key_version");
        EXPECT_EQ(columns[22], "happened_at_microseconds");

        SQLite::Database db(file.path, SQLite::OPEN_READONLY);
        SQLite::Statement row(db, R"(SELECT "signing_key_version", "happened_at_microseconds" FROM "offline_outbox")");
        ASSERT_TRUE(row.executeStep());
        EXPECT_EQ(row.getColumn(0).getInt64(), c.version == 1 ? 1 : 7);  // a version 2 file keeps its own
        EXPECT_TRUE(row.getColumn(1).isNull());
        EXPECT_EQ(db.execAndGet(R"(SELECT COUNT(*) FROM "offline_sync_checkpoints")").getInt64(), 0);
        EXPECT_EQ(db.execAndGet(R"(SELECT COUNT(*) FROM "offline_conflicts")").getInt64(), c.version == 1 ? 0 : 1);
    }
}

TEST(OfflineSchema, UpgradedRowsReadByColumnName) {
    TempFile file;
    writeVersionOneFile(file.path);
    OfflineDatabase database(file.path);
    const auto record = waitForResult(database.mutation("m-1"));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->signingKeyVersion, 1);
    EXPECT_EQ(record->sequence, 1);
    EXPECT_EQ(record->happenedAt, offlineInstantFromSeconds(100));
    EXPECT_TRUE(record->timestampConsistent);
    waitForResult(database.close());
}

// A newer file in rollback-journal mode: switching it to WAL would rewrite its header.
TEST(OfflineSchema, RefusesAFileOfANewerVersionAndLeavesItUntouched) {
    TempFile file;
    {
        SQLite::Database db(file.path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("PRAGMA journal_mode=DELETE");
        db.exec(R"(CREATE TABLE "future" ("x" INTEGER))");
        db.exec("PRAGMA user_version = 4");
    }
    const QByteArray before = fileBytes(file.path);
    ASSERT_FALSE(before.isEmpty());
    const QStringList namesBefore = QDir(file.support.path()).entryList(QDir::Files);
    OfflineDatabase database(file.path);
    try {
        waitForResult(database.metadataText("probe"));
        FAIL() << "a newer file was opened";
    } catch (const OfflineDatabaseException& error) {
        EXPECT_NE(std::string(error.what()).find("newer version"), std::string::npos) << error.what();
    }
    // Every later statement is refused the same way.
    EXPECT_THROW(waitForResult(database.metadataText("probe")), OfflineDatabaseException);
    waitForResult(database.close());
    EXPECT_TRUE(fileBytes(file.path) == before);  // header bytes too: journal mode, change counter
    EXPECT_EQ(QDir(file.support.path()).entryList(QDir::Files), namesBefore);  // no -wal, -shm, -journal
    EXPECT_EQ(userVersion(file.path), 4);
    SQLite::Database db(file.path, SQLite::OPEN_READONLY);
    EXPECT_EQ(db.execAndGet("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'").getInt64(), 1);
}

TEST(OfflineSchema, AFailingUpgradeKeepsTheStoredVersion) {
    TempFile file;
    writeVersionOneFile(file.path);
    {
        SQLite::Database db(file.path, SQLite::OPEN_READWRITE);
        db.exec(R"(ALTER TABLE "offline_outbox" ADD COLUMN "happened_at_microseconds" INTEGER NULL)");
    }
    OfflineDatabase database(file.path);
    EXPECT_THROW(waitForResult(database.metadataText("probe")), SQLite::Exception);
    waitForResult(database.close());
    EXPECT_EQ(userVersion(file.path), 1);
    EXPECT_FALSE(columnsOf(file.path, "offline_outbox").empty());
    const auto columns = columnsOf(file.path, "offline_outbox");
    EXPECT_EQ(std::count(columns.begin(), columns.end(), "signing_key_version"), 0);  // rolled back
}

TEST(OfflineSchema, DefaultsAndConstraints) {
    TempFile file;
    openThroughWorker(file.path);
    SQLite::Database db(file.path, SQLite::OPEN_READWRITE);
    db.exec(
        R"(INSERT INTO "offline_projections" ("partition", "entity_type", "entity_id", "version", "encrypted_data", "updated_at") VALUES ('p', 't', 'e', 1, '{}', 0))");
    db.exec(R"(INSERT INTO "offline_sync_checkpoints" ("partition", "cursor", "updated_at") VALUES ('p', 'c', 0))");
    db.exec(
        R"(INSERT INTO "offline_outbox" ("mutation_id", "sequence", "domain", "action", "aggregate_type", "aggregate_id", "happened_at", "dependency_ids_json", "policy_refs_json", "payload_version", "encrypted_payload", "fingerprint", "signature", "status", "created_at", "updated_at") VALUES ('m', 1, 'd', 'a', 't', 'i', 0, '[]', '[]', 'v', '{}', 'f', 's', 'pending', 0, 0))");
    EXPECT_EQ(db.execAndGet(R"(SELECT "tombstone" FROM "offline_projections")").getInt64(), 0);
    EXPECT_EQ(db.execAndGet(R"(SELECT "has_more" FROM "offline_sync_checkpoints")").getInt64(), 0);
    EXPECT_EQ(db.execAndGet(R"(SELECT "attempt_count" FROM "offline_outbox")").getInt64(), 0);
    EXPECT_EQ(db.execAndGet(R"(SELECT "signing_key_version" FROM "offline_outbox")").getInt64(), 1);

    const char* refused[] = {
        R"(UPDATE "offline_projections" SET "tombstone" = 2)",
        R"(UPDATE "offline_sync_checkpoints" SET "has_more" = -1)",
        R"(INSERT INTO "offline_outbox" ("mutation_id", "sequence", "domain", "action", "aggregate_type", "aggregate_id", "happened_at", "dependency_ids_json", "policy_refs_json", "payload_version", "encrypted_payload", "fingerprint", "signature", "status", "created_at", "updated_at") VALUES ('m-2', 1, 'd', 'a', 't', 'i', 0, '[]', '[]', 'v', '{}', 'f', 's', 'pending', 0, 0))",
        R"(INSERT INTO "offline_projections" ("partition", "entity_type", "entity_id", "version", "encrypted_data", "updated_at") VALUES ('p', 't', 'e', 2, '{}', 0))",
        R"(INSERT INTO "offline_projections" ("partition", "entity_type", "entity_id", "encrypted_data", "updated_at") VALUES ('p', 't', 'x', '{}', 0))",
        R"(INSERT INTO "offline_metadata" ("key", "text_value") VALUES (NULL, 'x'))",
    };
    for (const auto* sql : refused) {
        SCOPED_TRACE(sql);
        EXPECT_THROW(db.exec(sql), SQLite::Exception);
    }
}

TEST(OfflineSchema, DateTimesAreStoredAsWholeSecondsCutTowardZero) {
    struct Case {
        std::int64_t micros;
        std::int64_t seconds;
    } cases[] = {{43'200'999'000, 43'200}, {-1'500'000, -1}, {-999'999, 0}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.micros);
        EXPECT_EQ(offlineStoredSeconds(offlineInstantFromMicros(c.micros)), c.seconds);
    }
}
