#pragma once

#include "core/offline/application/offline_runtime.h"
#include "core/offline/database/offline_database_factory.h"
#include "core/storage/memory_secure_key_value_store.h"
#include "core/storage/norvek_secure_storage.h"
#include "support/temp_app_support.h"
#include "support/wait_for_result.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <memory>
#include <string>

namespace norvek::offline::testing {

inline OfflineDeviceKeys testDeviceKeys() {
    OfflineDeviceKeys keys;
    keys.version = 2;
    keys.masterKey = core::Bytes(32, 0x5a);
    keys.signingPrivateKey = *core::hexDecode("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60");
    keys.signingPublicKey = *core::hexDecode("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
    return keys;
}

inline const std::string kStorageId = "0123456789abcdef0123456789abcdef";

// A fresh support folder, a replica of kStorageId in it, an in-memory secure store with the
// offline manifests, and a runtime whose opening hours allow everything unless changed.
class ReplicaFixture {
public:
    ReplicaFixture()
        : secureStorage_(memoryStore_, core::Clock::system()),
          manifestStorage_(secureStorage_),
          manifests(OfflineRecoveryManifestStore::kOfflinePrefix, manifestStorage_) {
        database = norvek::testing::waitForResult(OfflineDatabaseFactory::instance().open(kStorageId));
        runtime = makeRuntime(database);
    }
    ~ReplicaFixture() {
        runtime.reset();
        if (database) norvek::testing::waitForResult(database->close());
    }

    std::unique_ptr<OfflineRuntime> makeRuntime(std::shared_ptr<OfflineDatabase> db) {
        return std::make_unique<OfflineRuntime>(
            std::move(db), "device-1", "branch-1", testDeviceKeys(), [this] { return authority; },
            [this]() -> QCoro::Task<std::optional<core::PosOperatingHoursPolicy>> { co_return openingHours; },
            manifests);
    }

    // A direct connection to the replica file, for checks beside the database worker.
    SQLite::Database inspect() const { return SQLite::Database(database->path(), SQLite::OPEN_READWRITE); }
    std::int64_t scalar(const std::string& sql) const { return inspect().execAndGet(sql).getInt64(); }

    norvek::testing::TempAppSupport support;
    core::MemorySecureKeyValueStore memoryStore_;
    core::NorvekSecureStorage secureStorage_;
    SecureOfflineRecoveryManifestStorage manifestStorage_;
    OfflineRecoveryManifestStore manifests;
    std::optional<nlohmann::json> authority;
    std::optional<core::PosOperatingHoursPolicy> openingHours = core::PosOperatingHoursPolicy{};
    std::shared_ptr<OfflineDatabase> database;
    std::unique_ptr<OfflineRuntime> runtime;
};

}  // namespace norvek::offline::testing
