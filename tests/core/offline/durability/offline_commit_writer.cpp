// Commits offline sales into the replica file given as the only argument, for ever, printing
// "ack <mutation id>" once each commit has completed. Each commit also moves a till summary
// whose count must always equal the number of committed sales.
#include "core/offline/application/offline_runtime.h"
#include "core/storage/memory_secure_key_value_store.h"
#include "core/storage/norvek_secure_storage.h"

#include <QCoreApplication>

#include <SQLiteCpp/Statement.h>

#include <cstdio>

using namespace norvek;
using namespace norvek::offline;

namespace {

OfflineDeviceKeys keys() {
    OfflineDeviceKeys k;
    k.masterKey = core::Bytes(32, 0x5a);
    k.signingPrivateKey = *core::hexDecode("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60");
    k.signingPublicKey = *core::hexDecode("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
    return k;
}

QCoro::Task<void> commitSale(OfflineRuntime& runtime, int number, OfflineTransaction transaction) {
    const std::string id = "m-" + std::to_string(number);
    const auto summary = co_await runtime.database().projection("till", "summary", "till-1", transaction);
    OfflineMutationIntent intent;
    intent.mutationId = id;
    intent.domain = "sales";
    intent.action = "sale.create";
    intent.aggregateType = "sale";
    intent.aggregateId = "sale-" + id;
    intent.happenedAt = offlineInstantOf(std::chrono::system_clock::now());
    intent.payloadVersion = "sale.v1";
    intent.payload = {{"number", number}, {"note", std::string(900, 'n')}};
    OfflinePlainProjectionWrite sale{"sales", "sale", "sale-" + id, 1, {{"number", number}}, false, std::nullopt};
    OfflinePlainProjectionWrite till{
        "till", "summary", "till-1", number, {{"count", number}}, false, OfflineProjectionPrecondition{summary}};
    OfflineRuntime::CommitOptions options;
    options.additionalProjections.push_back(std::move(till));
    options.causalTailKey = "till:till-1";
    options.transaction = transaction;
    co_await runtime.commit(std::move(intent), std::move(sale), std::move(options));
}

QCoro::Task<void> run(OfflineRuntime& runtime) {
    // A restarted writer goes on after the last sale its predecessor committed.
    auto lastSequence = [](SQLite::Database& db) {
        SQLite::Statement read(db, R"(SELECT "integer_value" FROM "offline_metadata" WHERE "key" = 'device_sequence')");
        return read.executeStep() ? read.getColumn(0).getInt64() : std::int64_t{0};
    };
    const auto last = co_await runtime.database().run(std::move(lastSequence));
    for (int number = static_cast<int>(last) + 1;; ++number) {
        std::function<QCoro::Task<void>(OfflineTransaction)> action = [&runtime, number](OfflineTransaction tx) {
            return commitSale(runtime, number, tx);
        };
        co_await runtime.runTransaction<void>(std::move(action));
        std::printf("ack m-%d\n", number);
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) return 2;
    auto database = std::make_shared<OfflineDatabase>(argv[1]);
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
    auto guarded = [&]() -> QCoro::Task<void> {
        try {
            co_await run(runtime);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "commit failed: %s\n", error.what());
            QCoreApplication::exit(1);
        }
    };
    auto task = guarded();  // the lambda outlives the task: it holds the captures
    return app.exec();
}
