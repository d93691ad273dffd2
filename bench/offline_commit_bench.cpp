// Sustained offline commits of a sale-sized mutation (1 KiB payload, three projections, one of
// them a stock change that adds the journal) with synchronous FULL, beside bare SQLite insert
// transactions with the same PRAGMAs on the same disk: the physical floor of a durable write.
// Compare the "per_second" counters of the three benchmarks of one run.
#include "core/offline/application/offline_runtime.h"
#include "core/storage/memory_secure_key_value_store.h"
#include "core/storage/norvek_secure_storage.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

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

const std::string kPayloadText(1024 - 40, 'p');  // the canonical payload comes to about 1 KiB

void setUp(SQLite::Database& db) {
    db.exec("PRAGMA journal_mode=WAL");
    db.exec("PRAGMA synchronous=FULL");
    db.exec("PRAGMA foreign_keys=ON");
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
    state.counters["per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The rows one commit writes (outbox, four projections, two metadata entries), inserted bare.
void BM_BareCommitRowsTransaction(benchmark::State& state) {
    const std::string path = freshFile("bare-rows-");
    SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    setUp(db);
    db.exec("CREATE TABLE IF NOT EXISTS outbox (id INTEGER PRIMARY KEY, body TEXT NOT NULL)");
    db.exec("CREATE TABLE IF NOT EXISTS projections (k TEXT PRIMARY KEY, body TEXT NOT NULL)");
    db.exec("CREATE TABLE IF NOT EXISTS metadata (k TEXT PRIMARY KEY, v TEXT)");
    const std::string outboxBody(1900, 'o');
    const std::string projectionBody(300, 'p');
    std::int64_t n = 0;
    for (auto _ : state) {
        ++n;
        SQLite::Transaction transaction(db);
        SQLite::Statement insert(db, "INSERT INTO outbox (id, body) VALUES (?, ?)");
        insert.bind(1, n);
        insert.bind(2, outboxBody);
        insert.exec();
        for (const char* key : {"sale-", "product", "drawer", "journal-"}) {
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
        transaction.commit();
    }
    state.counters["per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

QCoro::Task<void> commitSale(OfflineRuntime& runtime, std::int64_t number, OfflineTransaction transaction) {
    auto& db = runtime.database();
    const auto product = co_await db.projection("catalog", "product", "p-1", transaction);
    const auto drawer = co_await db.projection("cash", "drawer", "drawer-1", transaction);
    const std::string id = "m-" + std::to_string(number);
    OfflineMutationIntent intent;
    intent.mutationId = id;
    intent.domain = "sales";
    intent.action = "sale.create";
    intent.aggregateType = "sale";
    intent.aggregateId = "sale-" + id;
    intent.happenedAt = offlineInstantOf(std::chrono::system_clock::now());
    intent.payloadVersion = "sale.v1";
    intent.payload = {
        {"number", number}, {"lines", nlohmann::json::array({{{"sku", "A"}, {"qty", 1}}})}, {"note", kPayloadText}};
    OfflinePlainProjectionWrite sale{"sales", "sale",      "sale-" + id, 1, {{"number", number}, {"totalMinor", 4500}},
                                     false,   std::nullopt};
    const nlohmann::json levels =
        nlohmann::json::array({{{"branchId", "branch-1"}, {"onHand", 1e6 - static_cast<double>(number)}}});
    OfflinePlainProjectionWrite stock{"catalog",
                                      "product",
                                      "p-1",
                                      number,
                                      {{"id", "p-1"}, {"inventoryLevels", levels}},
                                      false,
                                      OfflineProjectionPrecondition{product}};
    OfflinePlainProjectionWrite till{"cash",
                                     "drawer",
                                     "drawer-1",
                                     number,
                                     {{"cashMinor", 4500 * number}},
                                     false,
                                     OfflineProjectionPrecondition{drawer}};
    OfflineRuntime::CommitOptions options;
    options.additionalProjections.push_back(std::move(stock));
    options.additionalProjections.push_back(std::move(till));
    options.causalTailKey = "till:1";
    options.transaction = transaction;
    co_await runtime.commit(std::move(intent), std::move(sale), std::move(options));
}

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
    std::int64_t number = 0;
    for (auto _ : state) {
        ++number;
        std::function<QCoro::Task<void>(OfflineTransaction)> action = [&runtime, number](OfflineTransaction tx) {
            return commitSale(runtime, number, tx);
        };
        QCoro::waitFor(runtime.runTransaction<void>(std::move(action)));
    }
    state.counters["per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    QCoro::waitFor(database->close());
}

}  // namespace

// CPU time counts every thread of the process: a commit's work is split between the caller's
// thread and the database worker.
BENCHMARK(BM_BareInsertTransaction)->UseRealTime()->MeasureProcessCPUTime()->MinTime(3.0);
BENCHMARK(BM_BareCommitRowsTransaction)->UseRealTime()->MeasureProcessCPUTime()->MinTime(3.0);
BENCHMARK(BM_OfflineCommit)->UseRealTime()->MeasureProcessCPUTime()->MinTime(3.0);
