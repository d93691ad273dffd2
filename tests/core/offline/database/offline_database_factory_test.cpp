#include "core/offline/database/offline_database_factory.h"
#include "core/offline/offline_replica_fixture.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace norvek::offline;
using norvek::testing::waitForResult;

namespace {

const OfflineDatabaseFactory& factory() { return OfflineDatabaseFactory::instance(); }

void touch(const QString& path, const QByteArray& content = "x") {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A replica file of `id` holding one outbox row and one conflict in the given states.
void seedReplica(const std::string& id, const char* outboxStatus, const char* conflictStatus) {
    auto database = waitForResult(factory().open(id));
    waitForResult(database->run([=](SQLite::Database& db) {
        if (outboxStatus) {
            SQLite::Statement insert(
                db,
                R"(INSERT INTO "offline_outbox" ("mutation_id", "sequence", "domain", "action", "aggregate_type", "aggregate_id", "happened_at", "dependency_ids_json", "policy_refs_json", "payload_version", "encrypted_payload", "fingerprint", "signature", "status", "created_at", "updated_at") VALUES ('m', 1, 'd', 'a', 't', 'i', 0, '[]', '[]', 'v', '{}', 'f', 's', ?, 0, 0))");
            insert.bind(1, outboxStatus);
            insert.exec();
        }
        if (conflictStatus) {
            SQLite::Statement insert(
                db,
                R"(INSERT INTO "offline_conflicts" ("conflict_id", "encrypted_details", "status", "created_at", "updated_at") VALUES ('c', '{}', ?, 0, 0))");
            insert.bind(1, conflictStatus);
            insert.exec();
        }
    }));
    waitForResult(database->close());
}

}  // namespace

TEST(OfflineDatabaseFactory, OpensTheNamedFileInTheOfflineFolder) {
    norvek::testing::TempAppSupport support;
    const std::string id = norvek::core::hexLower(norvek::core::sha256(norvek::core::bytesOf("api-key"))).substr(0, 32);
    EXPECT_FALSE(QDir(OfflineDatabaseFactory::folder()).exists());
    auto database = waitForResult(factory().open(id));
    const QString expected =
        QDir(support.appDataPath()).filePath("offline/offline_replica_v2_" + QString::fromStdString(id) + ".sqlite");
    EXPECT_EQ(QString::fromStdString(database->path()), expected);
    waitForResult(database->writeMetadataText("k", std::string("v")));
    EXPECT_TRUE(waitForResult(factory().exists(id)));
    waitForResult(database->close());
}

TEST(OfflineDatabaseFactory, RefusesStorageIdsThatAreNotLowerCaseDigests) {
    norvek::testing::TempAppSupport support;
    struct Case {
        std::string id;
        bool accepted;
    } cases[] = {
        {std::string(16, 'a'), true},      {std::string(128, '0'), true}, {std::string(15, 'a'), false},
        {std::string(129, 'a'), false},    {"0123456789ABCDEF", false},   {"0123456789abcdeg", false},
        {"../../0123456789abcdef", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        if (c.accepted) {
            EXPECT_NO_THROW(waitForResult(factory().exists(c.id)));
            continue;
        }
        for (const auto& operation : std::vector<std::function<void()>>{
                 [&] { waitForResult(factory().open(c.id)); }, [&] { waitForResult(factory().exists(c.id)); },
                 [&] { waitForResult(factory().remove(c.id)); }}) {
            try {
                operation();
                ADD_FAILURE() << "accepted";
            } catch (const OfflineStorageIdException& error) {
                EXPECT_STREQ(error.what(), "Offline storage id must be a lowercase hexadecimal digest.");
                EXPECT_STREQ(error.argumentName(), "storageId");
                EXPECT_EQ(error.invalidValue(), c.id);
            }
        }
    }
    EXPECT_FALSE(QDir(OfflineDatabaseFactory::folder()).exists());
}

TEST(OfflineDatabaseFactory, RemoveTakesTheCompanionsEvenWithoutTheMainFile) {
    norvek::testing::TempAppSupport support;
    const std::string id(32, 'c');
    QDir().mkpath(OfflineDatabaseFactory::folder());
    const QString path = OfflineDatabaseFactory::file(id);
    for (const char* suffix : {"-wal", "-shm", "-journal"}) touch(path + suffix);
    waitForResult(factory().remove(id));
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) EXPECT_FALSE(QFile::exists(path + suffix)) << suffix;
    EXPECT_NO_THROW(waitForResult(factory().remove(id)));  // nothing left: still no failure
}

TEST(OfflineDatabaseFactory, SweepKeepsWhatStillNeedsTheBackOffice) {
    norvek::testing::TempAppSupport support;
    EXPECT_NO_THROW(waitForResult(factory().removeOrphaned(std::nullopt)));
    EXPECT_FALSE(QDir(OfflineDatabaseFactory::folder()).exists());  // not created by the sweep

    struct Case {
        const char* outbox;
        const char* conflict;
        bool kept;
    } cases[] = {
        {"pending", nullptr, true},        {"sending", nullptr, true},     {"conflict", nullptr, true},
        {"reviewRequired", nullptr, true}, {"rejected", nullptr, true},    {"retry", nullptr, true},
        {nullptr, "unresolved", true},     {"applied", "resolved", false}, {"replayed", "retry_requested", false},
        {"resolved", nullptr, false},
    };
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        std::string id(31, 'a');
        id.push_back("0123456789"[i]);
        ids.push_back(id);
        seedReplica(ids.back(), cases[i].outbox, cases[i].conflict);
    }
    const std::string current(32, 'f');
    seedReplica(current, nullptr, nullptr);  // empty, but in use
    const QDir folder(OfflineDatabaseFactory::folder());
    touch(folder.filePath("offline_replica_v2_" + QString(32, 'b') + ".sqlite"), "not a database at all");
    const QStringList foreign{
        "offline_replica_v2_" + QString(32, 'A') + ".sqlite", "offline_replica_v1_" + QString(32, 'a') + ".sqlite",
        "offline_replica_v2_" + QString(32, 'a') + ".db", "offline_replica_v2_" + QString(32, 'e') + ".sqlite-wal"};
    for (const auto& name : foreign) touch(folder.filePath(name));

    waitForResult(factory().removeOrphaned(current));

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(ids[i]);
        const QString path = OfflineDatabaseFactory::file(ids[i]);
        EXPECT_EQ(QFile::exists(path), cases[i].kept);
        if (!cases[i].kept) {
            EXPECT_FALSE(QFile::exists(path + "-wal"));
            EXPECT_FALSE(QFile::exists(path + "-shm"));
        }
    }
    EXPECT_TRUE(QFile::exists(OfflineDatabaseFactory::file(current)));
    EXPECT_TRUE(QFile::exists(OfflineDatabaseFactory::file(std::string(32, 'b'))));  // corrupt: stays
    for (const auto& name : foreign) EXPECT_TRUE(folder.exists(name)) << name.toStdString();

    waitForResult(factory().removeOrphaned(std::nullopt));  // no current id: even the empty one goes
    EXPECT_FALSE(QFile::exists(OfflineDatabaseFactory::file(current)));
}
