#include "core/offline/database/offline_database.h"
#include "support/temp_app_support.h"
#include "support/wait_for_result.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <set>

using namespace norvek::offline;
using norvek::testing::waitForResult;

// A writer killed without warning in the middle of a run of commits leaves a replica that
// opens, holds every commit it acknowledged, and nothing half-written; also when concurrent
// callers share group commits.
TEST(OfflineDurability, AKilledWriterLosesNoAcknowledgedCommitAndLeavesNoPartialOne) {
    const int callersOfRound[] = {4, 8, 1};
    norvek::testing::TempAppSupport support;
    const QString path = QDir(support.path()).filePath("replica.sqlite");
    const QString writer = QDir(QCoreApplication::applicationDirPath()).filePath("offline_commit_writer");
    ASSERT_TRUE(QFileInfo::exists(writer)) << writer.toStdString();

    std::set<std::string> acknowledged;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        QProcess process;
        process.start(writer, {path, QString::number(callersOfRound[round])});
        ASSERT_TRUE(process.waitForStarted(10'000));
        const std::size_t target = acknowledged.size() + 25 + round * 7;
        QByteArray pending;
        while (acknowledged.size() < target) {
            ASSERT_TRUE(process.waitForReadyRead(20'000)) << process.readAllStandardError().toStdString();
            pending += process.readAllStandardOutput();
            int end;
            while ((end = pending.indexOf('\n')) >= 0) {
                const QByteArray line = pending.left(end);
                pending.remove(0, end + 1);
                if (line.startsWith("ack ")) acknowledged.insert(line.mid(4).toStdString());
            }
        }
        process.kill();  // SIGKILL, mid-run: the writer never stops between commits
        ASSERT_TRUE(process.waitForFinished(10'000));
        EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);

        OfflineDatabase database(path.toStdString());
        const auto sequence = waitForResult(database.run([](SQLite::Database& db) {
            return db.execAndGet(R"(SELECT "integer_value" FROM "offline_metadata" WHERE "key" = 'device_sequence')")
                .getInt64();
        }));
        const auto outbox = waitForResult(database.offlineOutbox().select());
        std::set<std::string> stored;
        for (const auto& row : outbox) stored.insert(row.mutationId);
        for (const auto& id : acknowledged) EXPECT_TRUE(stored.contains(id)) << id;
        // Every commit is whole: its number, its outbox row, its sale and the till summary agree.
        EXPECT_EQ(static_cast<std::int64_t>(outbox.size()), sequence);
        const auto sales = waitForResult(database.projections("sales", std::string("sale")));
        EXPECT_EQ(static_cast<std::int64_t>(sales.size()), sequence);
        const auto summary = waitForResult(database.projection("till", "summary", "till-1"));
        ASSERT_TRUE(summary.has_value());
        EXPECT_EQ(summary->version, sequence);
        EXPECT_EQ(summary->pendingMutationId, "m-" + std::to_string(sequence));
        EXPECT_EQ(waitForResult(database.metadataText("till:till-1")), "m-" + std::to_string(sequence));
        const auto check = waitForResult(
            database.run([](SQLite::Database& db) { return db.execAndGet("PRAGMA integrity_check").getString(); }));
        EXPECT_EQ(check, "ok");
        waitForResult(database.close());
        acknowledged.clear();
        for (const auto& id : stored) acknowledged.insert(id);
    }
}
