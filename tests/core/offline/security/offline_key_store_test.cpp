#include "core/offline/security/offline_key_store.h"

#include "core/offline/security/offline_mutation_signer.h"

#include "core/observability/iso_instant.h"
#include "support/fake_clock.h"
#include "support/failure_message.h"
#include "support/wait_for_result.h"

#include <gtest/gtest.h>
#include <qcoro/qcorotimer.h>

#include <map>

using namespace norvek;
using namespace norvek::offline;
using namespace std::chrono_literals;
using norvek::testing::failureMessage;

namespace {

// Key-set texts in memory; every read and write waits a moment so calls can overlap.
class MemoryKeyMaterialStorage final : public OfflineKeyMaterialStorage {
public:
    QCoro::Task<std::optional<std::string>> read(std::string deviceId) const override {
        ++reads;
        co_await QCoro::sleepFor(2ms);
        if (failReads) throw std::runtime_error("secure storage is locked");
        const auto it = texts.find(offlineKeyMaterialStorageKey(deviceId));
        co_return it == texts.end() ? std::nullopt : std::optional(it->second);
    }
    QCoro::Task<void> write(std::string deviceId, std::string text) const override {
        ++writes;
        co_await QCoro::sleepFor(2ms);
        if (failWrites) throw std::runtime_error("secure storage is full");
        texts[offlineKeyMaterialStorageKey(deviceId)] = text;
    }

    mutable std::map<std::string, std::string> texts;
    mutable int reads = 0;
    mutable int writes = 0;
    bool failReads = false;
    bool failWrites = false;
};

std::string storedSet(const nlohmann::ordered_json& changes) {
    nlohmann::ordered_json stored = {
        {"version", 1},
        {"masterKey", core::base64Encode(core::Bytes(32, 1))},
        {"signingPrivateKey", core::base64Encode(core::Bytes(32, 2))},
        {"signingPublicKey", core::base64Encode(core::Bytes(32, 3))},
        {"createdAt", "2026-01-01T10:00:00.000Z"},
    };
    for (const auto& [name, value] : changes.items()) {
        if (value.is_discarded())
            stored.erase(name);
        else
            stored[name] = value;
    }
    return stored.dump();
}

}  // namespace

TEST(OfflineKeyStore, CreatesOneSetAndReadsItBackAfterwards) {
    MemoryKeyMaterialStorage storage;
    norvek::testing::FakeClock clock;
    OfflineKeyStore store(storage, clock);
    const auto created = norvek::testing::waitForResult(store.loadOrCreate("device-1"));
    EXPECT_EQ(created.version, 1);
    EXPECT_EQ(created.masterKey.size(), 32u);
    EXPECT_EQ(created.signingPrivateKey.size(), 32u);
    EXPECT_EQ(created.signingPublicKey.size(), 32u);
    EXPECT_EQ(created.createdAt, clock.now());
    ASSERT_EQ(storage.writes, 1);

    const auto text = nlohmann::ordered_json::parse(storage.texts.at("norvek_pos_offline_keys_device-1"));
    std::vector<std::string> members;
    for (const auto& [name, value] : text.items()) members.push_back(name);
    EXPECT_EQ(members,
              (std::vector<std::string>{"version", "masterKey", "signingPrivateKey", "signingPublicKey", "createdAt"}));
    EXPECT_EQ(text["createdAt"], "2026-01-01T00:00:00.000Z");
    EXPECT_EQ(text["masterKey"], core::base64Encode(created.masterKey));

    const auto again = norvek::testing::waitForResult(OfflineKeyStore(storage, clock).loadOrCreate("device-1"));
    EXPECT_EQ(again, created);
    EXPECT_EQ(storage.writes, 1);
    EXPECT_EQ(storage.reads, 2);
}

TEST(OfflineKeyStore, CreatedSigningPairBelongsTogether) {
    MemoryKeyMaterialStorage storage;
    const auto keys = norvek::testing::waitForResult(OfflineKeyStore(storage).loadOrCreate("device-1"));
    const OfflineMutationSigner signer(keys);
    const nlohmann::json mutation = {{"type", "sale"}, {"total", 1250}};
    const auto signature = signer.signNow(mutation);
    EXPECT_EQ(signature.publicKey, core::base64Encode(keys.signingPublicKey));
    EXPECT_TRUE(signer.verifyNow(mutation, signature));
}

TEST(OfflineKeyStore, OverlappingFirstCallsShareOneLoadAndOneWrite) {
    MemoryKeyMaterialStorage storage;
    OfflineKeyStore first(storage);
    OfflineKeyStore second(storage);
    auto a = first.loadOrCreate("device-1");
    auto b = second.loadOrCreate("  device-1 ");
    const auto keysA = norvek::testing::waitForResult(std::move(a));
    const auto keysB = norvek::testing::waitForResult(std::move(b));
    EXPECT_EQ(keysA, keysB);
    EXPECT_EQ(storage.reads, 1);
    EXPECT_EQ(storage.writes, 1);
    EXPECT_EQ(storage.texts.count("norvek_pos_offline_keys_device-1"), 1u);
    // Once the group has finished, the next call reads again.
    EXPECT_EQ(norvek::testing::waitForResult(first.loadOrCreate("device-1")), keysA);
    EXPECT_EQ(storage.reads, 2);
}

TEST(OfflineKeyStore, KeepsTheStoredVersion) {
    MemoryKeyMaterialStorage storage;
    storage.texts["norvek_pos_offline_keys_device-1"] =
        storedSet({{"version", 3}, {"createdAt", "2026-01-01T12:00:00.000250+02:00"}});
    const auto keys = norvek::testing::waitForResult(OfflineKeyStore(storage).loadOrCreate("device-1"));
    EXPECT_EQ(keys.version, 3);
    EXPECT_EQ(keys.masterKey, core::Bytes(32, 1));
    EXPECT_EQ(core::isoUtcInstantText(core::isoInstantOf(keys.createdAt)), "2026-01-01T10:00:00.000250Z");
    EXPECT_EQ(storage.writes, 0);
}

TEST(OfflineKeyStore, RefusesDamagedStoredSetsAndLeavesThemUntouched) {
    const auto discarded = nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"not JSON", "{"},
        {"not an object", "[1]"},
        {"version 0", storedSet({{"version", 0}})},
        {"version text", storedSet({{"version", "1"}})},
        {"master key of 31 bytes", storedSet({{"masterKey", core::base64Encode(core::Bytes(31, 1))}})},
        {"public key missing", storedSet({{"signingPublicKey", discarded}})},
        {"private key not base64", storedSet({{"signingPrivateKey", "%%%%"}})},
        {"unreadable time", storedSet({{"createdAt", "a while ago"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryKeyMaterialStorage storage;
        storage.texts["norvek_pos_offline_keys_device-1"] = c.text;
        EXPECT_EQ(failureMessage<OfflineKeyMaterialException>(
                      [&] { norvek::testing::waitForResult(OfflineKeyStore(storage).loadOrCreate("device-1")); }),
                  "Stored offline key material is invalid. Recovery is required.");
        EXPECT_EQ(storage.texts.at("norvek_pos_offline_keys_device-1"), c.text);
        EXPECT_EQ(storage.writes, 0);
    }
}

TEST(OfflineKeyStore, BlankIdFailsWithoutTouchingStorage) {
    MemoryKeyMaterialStorage storage;
    for (const char* id : {"", "   "}) {
        EXPECT_EQ(failureMessage<OfflineKeyMaterialException>(
                      [&] { norvek::testing::waitForResult(OfflineKeyStore(storage).loadOrCreate(id)); }),
                  "A linked device identity is required for offline keys.");
    }
    EXPECT_EQ(storage.reads, 0);
    EXPECT_EQ(offlineKeyMaterialStorageKey("\tdevice-9 "), "norvek_pos_offline_keys_device-9");
}

TEST(OfflineKeyStore, StorageFailuresPassOnAndAFailedWriteKeepsNothing) {
    MemoryKeyMaterialStorage storage;
    OfflineKeyStore store(storage);
    storage.failReads = true;
    EXPECT_EQ(
        failureMessage<std::runtime_error>([&] { norvek::testing::waitForResult(store.loadOrCreate("device-1")); }),
        "secure storage is locked");
    storage.failReads = false;
    storage.failWrites = true;
    auto a = store.loadOrCreate("device-1");
    auto b = store.loadOrCreate("device-1");
    EXPECT_THROW(norvek::testing::waitForResult(std::move(a)), std::runtime_error);
    EXPECT_THROW(norvek::testing::waitForResult(std::move(b)), std::runtime_error);
    EXPECT_EQ(storage.writes, 1);
    storage.failWrites = false;
    const auto keys = norvek::testing::waitForResult(store.loadOrCreate("device-1"));
    EXPECT_EQ(storage.writes, 2);
    EXPECT_EQ(keys.version, 1);
}
