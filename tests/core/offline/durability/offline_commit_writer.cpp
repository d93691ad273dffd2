// Commits offline sales into the replica file given as the first argument, for ever, from as
// many concurrent callers as the second argument says (default 1), printing "ack <mutation id>"
// once each commit has completed. Each commit also moves a till summary whose version must
// always equal the number of committed sales.
#include "core/offline/application/offline_runtime.h"
#include "core/storage/memory_secure_key_value_store.h"
#include "core/storage/norvek_secure_storage.h"
#include "support/offline_sale_intent.h"

#include <QCoreApplication>

#include <SQLiteCpp/Statement.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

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

// Numbers are handed out in the order the callers ask, which is the order the commits are
// queued in, so sale n always gets sequence n.
struct Numbers {
    std::int64_t next = 1;
};

QCoro::Task<void> caller(OfflineRuntime& runtime, Numbers& numbers) {
    for (;;) {
        testing::OfflineTillSale sale;
        sale.number = numbers.next++;
        sale.payloadBytes = 960;
        co_await testing::commitOfflineTillSale(runtime, sale);
        std::printf("ack m-%lld\n", static_cast<long long>(sale.number));
        std::fflush(stdout);
    }
}

QCoro::Task<void> run(OfflineRuntime& runtime, Numbers& numbers, int callers) {
    // A restarted writer goes on after the last sale its predecessor committed.
    auto lastSequence = [](SQLite::Database& db) {
        SQLite::Statement read(db, R"(SELECT "integer_value" FROM "offline_metadata" WHERE "key" = 'device_sequence')");
        return read.executeStep() ? read.getColumn(0).getInt64() : std::int64_t{0};
    };
    numbers.next = co_await runtime.database().run(std::move(lastSequence)) + 1;
    std::vector<QCoro::Task<void>> running;
    for (int i = 0; i < callers; ++i) running.push_back(caller(runtime, numbers));
    for (auto& task : running) co_await std::move(task);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2 || argc > 3) return 2;
    const int callers = argc == 3 ? std::atoi(argv[2]) : 1;
    if (callers < 1) return 2;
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
    Numbers numbers;
    auto guarded = [&]() -> QCoro::Task<void> {
        try {
            co_await run(runtime, numbers, callers);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "commit failed: %s\n", error.what());
            QCoreApplication::exit(1);
        }
    };
    auto task = guarded();  // the lambda outlives the task: it holds the captures
    return app.exec();
}
