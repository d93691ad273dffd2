// Sustained offline commits of a sale-sized mutation (1 KiB payload, three projections, one of
// them a stock change that adds the journal) with synchronous FULL, from one caller and from
// eight concurrent callers, beside bare SQLite transactions of the same rows with the same
// PRAGMAs on the same disk: the physical floor of a durable write. The bare floor for eight
// callers puts eight commits' rows into each transaction, the best any grouping can do.
// Compare the "per_second" counters of one run; "CPU" is process CPU per commit.
#include "core/offline/application/offline_runtime.h"
#include "core/storage/memory_secure_key_value_store.h"
#include "core/storage/norvek_secure_storage.h"
#include "support/offline_sale_intent.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>

#include <cstring>
#include <vector>

using namespace norvek;
using namespace norvek::offline;

namespace {

QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "offline_commit_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// On the disk of the build tree, not a memory file system.
QString benchFolder() {
    static QTemporaryDir dir(QDir::currentPath() + "/offline-bench-XXXXXX");
    return dir.path();
}

// A new file for every run: the library calls each benchmark more than once.
std::string freshFile(const char* name) {
    static int run = 0;
    return QDir(benchFolder()).filePath(QString::fromLatin1(name) + QString::number(++run) + ".sqlite").toStdString();
}

OfflineDeviceKeys keys() {
    OfflineDeviceKeys k;
    k.masterKey = core::Bytes(32, 0x5a);
    k.signingPrivateKey = *core::hexDecode("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60");
    k.signingPublicKey = *core::hexDecode("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
    return k;
}

void setUp(SQLite::Database& db) {
    db.exec("PRAGMA journal_mode=WAL");
    db.exec("PRAGMA synchronous=FULL");
    db.exec("PRAGMA foreign_keys=ON");
}

void countRate(benchmark::State& state) {
    state.counters["per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// One row per transaction, about the size of a sealed sale.
void BM_BareInsertTransaction(benchmark::State& state) {
    const std::string path = freshFile("bare-one-");
    SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    setUp(db);
    db.exec("CREATE TABLE IF NOT EXISTS t (id INTEGER PRIMARY KEY, body TEXT NOT NULL)");
    const std::string body(1500, 'b');
    std::int64_t n = 0;
    for (auto _ : state) {
        SQLite::Transaction transaction(db);
        SQLite::Statement insert(db, "INSERT INTO t (id, body) VALUES (?, ?)");
        insert.bind(1, ++n);
        insert.bind(2, body);
        insert.exec();
        transaction.commit();
    }
    countRate(state);
}

// The rows one commit writes (outbox, four projections, two metadata entries), inserted bare;
// the argument is how many commits' rows share one transaction. One iteration is one commit.
void BM_BareCommitRowsTransaction(benchmark::State& state) {
    const std::string path = freshFile("bare-rows-");
    SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    setUp(db);
    db.exec("CREATE TABLE IF NOT EXISTS outbox (id INTEGER PRIMARY KEY, body TEXT NOT NULL)");
    db.exec("CREATE TABLE IF NOT EXISTS projections (k TEXT PRIMARY KEY, body TEXT NOT NULL)");
    db.exec("CREATE TABLE IF NOT EXISTS metadata (k TEXT PRIMARY KEY, v TEXT)");
    const std::string outboxBody(1900, 'o');
    const std::string projectionBody(300, 'p');
    const auto perTransaction = state.range(0);
    std::int64_t n = 0;
    std::optional<SQLite::Transaction> transaction;
    for (auto _ : state) {
        ++n;
        if (!transaction) transaction.emplace(db);
        SQLite::Statement insert(db, "INSERT INTO outbox (id, body) VALUES (?, ?)");
        insert.bind(1, n);
        insert.bind(2, outboxBody);
        insert.exec();
        for (const char* key : {"sale-", "product", "till", "journal-"}) {
            SQLite::Statement upsert(
                db,
                "INSERT INTO projections (k, body) VALUES (?, ?) ON CONFLICT (k) DO UPDATE SET body = excluded.body");
            upsert.bind(1, std::string(key) + (key[std::strlen(key) - 1] == '-' ? std::to_string(n) : ""));
            upsert.bind(2, projectionBody);
            upsert.exec();
        }
        for (const char* key : {"device_sequence", "till:1"}) {
            SQLite::Statement upsert(
                db, "INSERT INTO metadata (k, v) VALUES (?, ?) ON CONFLICT (k) DO UPDATE SET v = excluded.v");
            upsert.bind(1, key);
            upsert.bind(2, std::to_string(n));
            upsert.exec();
        }
        if (n % perTransaction == 0) {
            transaction->commit();
            transaction.reset();
        }
    }
    if (transaction) transaction->commit();
    countRate(state);
}

// The argument is the number of concurrent callers, each committing one sale after another;
// one iteration is one answered commit.
void BM_OfflineCommit(benchmark::State& state) {
    application();
    const std::string path = freshFile("replica-");
    auto database = std::make_shared<OfflineDatabase>(path);
    core::MemorySecureKeyValueStore store;
    core::NorvekSecureStorage secure(store, core::Clock::system());
    SecureOfflineRecoveryManifestStorage manifestStorage(secure);
    OfflineRecoveryManifestStore manifests(OfflineRecoveryManifestStore::kOfflinePrefix, manifestStorage);
    OfflineRuntime runtime(
        database, "device-1", "branch-1", keys(), [] { return std::optional<nlohmann::json>(); },
        []() -> QCoro::Task<std::optional<core::PosOperatingHoursPolicy>> {
            co_return core::PosOperatingHoursPolicy{};
        },
        manifests);

    std::int64_t nextNumber = 0;
    std::int64_t answered = 0;
    bool stopping = false;
    std::string failure;
    auto caller = [&]() -> QCoro::Task<void> {
        while (!stopping && failure.empty()) {
            offline::testing::OfflineTillSale sale;
            sale.number = ++nextNumber;
            sale.movesStock = true;
            try {
                co_await offline::testing::commitOfflineTillSale(runtime, sale);
            } catch (const std::exception& error) {
                failure = error.what();
            }
            ++answered;
        }
    };
    std::vector<QCoro::Task<void>> callers;
    for (std::int64_t i = 0; i < state.range(0); ++i) callers.push_back(caller());
    std::int64_t counted = 0;
    for (auto _ : state) {
        ++counted;
        while (answered < counted && failure.empty()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    state.PauseTiming();
    stopping = true;
    for (auto& task : callers) QCoro::waitFor(std::move(task));
    QCoro::waitFor(database->close());
    state.ResumeTiming();
    if (!failure.empty()) state.SkipWithError(failure.c_str());
    countRate(state);
}

}  // namespace

// CPU time counts every thread of the process: a commit's work is split between the caller's
// thread and the database worker.
BENCHMARK(BM_BareInsertTransaction)->UseRealTime()->MeasureProcessCPUTime()->MinTime(3.0);
BENCHMARK(BM_BareCommitRowsTransaction)->Arg(1)->Arg(8)->UseRealTime()->MeasureProcessCPUTime()->MinTime(3.0);
BENCHMARK(BM_OfflineCommit)->Arg(1)->Arg(8)->UseRealTime()->MeasureProcessCPUTime()->MinTime(3.0);
