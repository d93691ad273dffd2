#include "core/common/bytes.h"
#include "core/offline/storage/offline_recovery_evidence.h"
#include "core/offline/storage/offline_recovery_manifest_store.h"
#include "core/storage/memory_secure_key_value_store.h"
#include "support/failure_message.h"
#include "support/fake_clock.h"
#include "support/wait_for_result.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace norvek::offline;
using namespace std::chrono_literals;
using nlohmann::ordered_json;
using norvek::testing::failureMessage;
using norvek::testing::waitForResult;
using Operation = norvek::core::MemorySecureKeyValueStore::Operation;

namespace {

struct Manifests {
    norvek::testing::FakeClock clock;
    norvek::core::MemorySecureKeyValueStore memory{clock};
    norvek::core::NorvekSecureStorage secure{memory, clock};
    SecureOfflineRecoveryManifestStorage storage{secure};
    OfflineRecoveryManifestStore store{OfflineRecoveryManifestStore::kOfflinePrefix, storage, clock};

    ordered_json stored(const std::string& deviceId) {
        return ordered_json::parse(memory.values().at(store.keyFor(deviceId)));
    }
};

// The round's clear of device-1, or the unconditional one (unlink, reset); true when it removed.
QCoro::Task<bool> clearMark(const OfflineRecoveryManifestStore* store, bool counted) {
    if (counted) {
        auto clearing = store->clearIfUnchanged("device-1", store->pendingGeneration("device-1"));
        co_return co_await std::move(clearing);
    }
    auto clearing = store->clear("device-1");
    co_await std::move(clearing);
    co_return true;
}

}  // namespace

TEST(OfflineRecoveryManifestStore, KeepsTheFirstPendingSinceForTheSameIdentity) {
    Manifests m;
    EXPECT_EQ(m.store.keyFor(" device-1 "),
              "norvek_pos_offline_recovery_manifest_" +
                  norvek::core::hexLower(norvek::core::sha256(norvek::core::bytesOf("device-1"))));
    waitForResult(m.store.markPending(" branch-1 ", "device-1"));
    EXPECT_EQ(
        m.stored("device-1").dump(),
        R"({"contractVersion":1,"deviceId":"device-1","branchId":"branch-1","pendingSince":"2026-01-01T00:00:00.000Z"})");
    m.clock.advance(std::chrono::hours(2));
    waitForResult(m.store.markPending("branch-1", "device-1"));
    EXPECT_EQ(m.stored("device-1")["pendingSince"], "2026-01-01T00:00:00.000Z");
    waitForResult(m.store.markPending("branch-2", "device-1"));  // another identity starts again
    EXPECT_EQ(m.stored("device-1")["pendingSince"], "2026-01-01T02:00:00.000Z");

    // A damaged manifest is replaced by the next process that marks (this one knows its mark
    // is set and would not look).
    waitForResult(m.memory.write(m.store.keyFor("device-1"), std::string("not json")));
    m.clock.advance(std::chrono::minutes(1));
    SecureOfflineRecoveryManifestStorage restartedStorage{m.secure};
    OfflineRecoveryManifestStore restarted{OfflineRecoveryManifestStore::kOfflinePrefix, restartedStorage, m.clock};
    waitForResult(restarted.markPending("branch-2", "device-1"));
    EXPECT_EQ(m.stored("device-1")["pendingSince"], "2026-01-01T02:01:00.000Z");

    EXPECT_EQ(failureMessage([&] { waitForResult(m.store.markPending(" ", "device-1")); }),
              "Offline recovery manifest identity is incomplete.");
}

// Every offline commit marks; only the first of a run reaches the secure store.
TEST(OfflineRecoveryManifestStore, AMarkThisProcessKnowsIsSetIsNotWrittenAgain) {
    Manifests m;
    const std::string write = "write:" + m.store.keyFor("device-1");
    const auto writes = [&] { return std::count(m.memory.started().begin(), m.memory.started().end(), write); };
    struct Step {
        const char* what;
        std::function<void()> run;
        long writesAfter;
    } steps[] = {
        {"first mark", [&] { waitForResult(m.store.markPending("branch-1", "device-1")); }, 1},
        {"repeated mark", [&] { waitForResult(m.store.markPending("branch-1", " device-1 ")); }, 1},
        {"another branch", [&] { waitForResult(m.store.markPending("branch-2", "device-1")); }, 2},
        {"with evidence",
         [&] {
             waitForResult(m.store.markPending("branch-2", "device-1", ordered_json{{"n", 1}}));
         },
         3},
        {"plain after evidence", [&] { waitForResult(m.store.markPending("branch-2", "device-1")); }, 4},
        {"plain again", [&] { waitForResult(m.store.markPending("branch-2", "device-1")); }, 4},
        {"after a clear",
         [&] {
             waitForResult(m.store.clear("device-1"));
             waitForResult(m.store.markPending("branch-2", "device-1"));
         },
         5},
        {"after a round's clear",
         [&] {
             EXPECT_TRUE(waitForResult(m.store.clearIfUnchanged("device-1", m.store.pendingGeneration("device-1"))));
             waitForResult(m.store.markPending("branch-2", "device-1"));
         },
         6},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        m.clock.advance(std::chrono::minutes(1));
        step.run();
        EXPECT_EQ(writes(), step.writesAfter);
        EXPECT_TRUE(waitForResult(m.store.hasPending("device-1")));
    }
    EXPECT_EQ(m.stored("device-1")["branchId"], "branch-2");
}

// A mark whose write was still on its way when a clear started is not remembered as set: the
// clear may have removed it, so the next mark writes again.
TEST(OfflineRecoveryManifestStore, AMarkOvertakenByAClearIsWrittenAgain) {
    Manifests m;
    const std::string write = "write:" + m.store.keyFor("device-1");
    auto marking = m.store.markPending("branch-1", "device-1");
    auto clearing = m.store.clear("device-1");
    waitForResult(std::move(marking));
    waitForResult(std::move(clearing));
    waitForResult(m.store.markPending("branch-1", "device-1"));
    EXPECT_EQ(std::count(m.memory.started().begin(), m.memory.started().end(), write), 2);
    EXPECT_TRUE(waitForResult(m.store.hasPending("device-1")));
}

TEST(OfflineRecoveryManifestStore, EvidenceIsOnlyTheLatestCallersOwn) {
    Manifests m;
    EXPECT_EQ(waitForResult(m.store.readEvidence("device-1")), std::nullopt);
    waitForResult(m.store.markPending("branch-1", "device-1", ordered_json{{"pendingPeerRequests", 2}}));
    EXPECT_EQ(waitForResult(m.store.readEvidence("device-1")), (ordered_json{{"pendingPeerRequests", 2}}));
    waitForResult(m.store.markPending("branch-1", "device-1"));
    EXPECT_EQ(failureMessage([&] { waitForResult(m.store.readEvidence("device-1")); }),
              "Offline recovery evidence is missing or invalid.");
}

TEST(OfflineRecoveryManifestStore, PendingClearAndBlankIds) {
    Manifests m;
    EXPECT_TRUE(waitForResult(m.store.hasPending("   ")));
    waitForResult(m.store.clear("   "));
    EXPECT_TRUE(m.memory.started().empty());  // a blank id never reaches the store
    EXPECT_FALSE(waitForResult(m.store.hasPending("device-1")));
    waitForResult(m.store.markPending("branch-1", "device-1"));
    EXPECT_TRUE(waitForResult(m.store.hasPending("device-1")));
    waitForResult(m.store.clear("device-1"));
    EXPECT_FALSE(waitForResult(m.store.hasPending("device-1")));
}

// A sync round counted no blocking rows, then a commit marked the device before the round
// cleared: the mark set after the count must survive.
TEST(OfflineRecoveryManifestStore, ARoundCannotClearAMarkSetAfterItCounted) {
    Manifests m;
    waitForResult(m.store.markPending("branch-1", "device-1"));
    const auto counted = m.store.pendingGeneration("device-1");
    waitForResult(m.store.markPending("branch-1", "device-1"));  // the commit's mark
    EXPECT_FALSE(waitForResult(m.store.clearIfUnchanged("device-1", counted)));
    EXPECT_TRUE(waitForResult(m.store.hasPending("device-1")));

    // A mark that starts after the clear was queued lands after it.
    const auto now = m.store.pendingGeneration("device-1");
    auto clearing = m.store.clearIfUnchanged("device-1", now);
    auto marking = m.store.markPending("branch-1", "device-1");
    EXPECT_TRUE(waitForResult(std::move(clearing)));
    waitForResult(std::move(marking));
    EXPECT_TRUE(waitForResult(m.store.hasPending("device-1")));

    // Nothing marked since the count: the round clears.
    const auto quiet = m.store.pendingGeneration("device-1");
    EXPECT_TRUE(waitForResult(m.store.clearIfUnchanged("device-1", quiet)));
    EXPECT_FALSE(waitForResult(m.store.hasPending("device-1")));
}

// The store's removal stalls past the secure store's 5 s link limit while a commit marks the
// device: the later mark must not be written before the removal ends, or the removal erases it.
TEST(OfflineRecoveryManifestStore, AStalledClearNeverOvertakesALaterMark) {
    struct Case {
        const char* name;
        bool removalFails;
        bool counted;  // the round's clearIfUnchanged, or the unconditional clear
    } cases[] = {{"round clear stalls", false, true},
                 {"round clear stalls then fails", true, true},
                 {"plain clear stalls", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Manifests m;
        waitForResult(m.store.markPending("branch-1", "device-1"));
        const auto key = m.store.keyFor("device-1");
        m.memory.planNext(Operation::remove, {.delay = 6s, .fail = c.removalFails});

        auto clearing = clearMark(&m.store, c.counted);
        auto marking = m.store.markPending("branch-1", "device-1");
        m.clock.advance(5s);
        EXPECT_EQ(m.memory.started().back(), "remove:" + key);  // the mark waits past the link limit
        m.clock.advance(1s);

        if (c.removalFails) {
            EXPECT_THROW(waitForResult(std::move(clearing)), norvek::core::SecureStorageException);
        } else {
            EXPECT_TRUE(waitForResult(std::move(clearing)));
        }
        waitForResult(std::move(marking));
        EXPECT_EQ(m.memory.finished(), (std::vector<std::string>{"read:" + key, "write:" + key, "remove:" + key,
                                                                 "read:" + key, "write:" + key}));
        EXPECT_TRUE(waitForResult(m.store.hasPending("device-1")));
    }
}

// The round's clear waits behind a stalled operation on the key; a mark called meanwhile wins.
TEST(OfflineRecoveryManifestStore, AClearWaitingForItsTurnKeepsAMarkCalledMeanwhile) {
    Manifests m;
    waitForResult(m.store.markPending("branch-1", "device-1"));
    const auto key = m.store.keyFor("device-1");
    m.memory.planNext(Operation::read, {.delay = 6s});
    auto reading = m.store.hasPending("device-1");
    auto clearing = m.store.clearIfUnchanged("device-1", m.store.pendingGeneration("device-1"));
    auto marking = m.store.markPending("branch-1", "device-1");
    m.clock.advance(6s);
    EXPECT_TRUE(waitForResult(std::move(reading)));
    EXPECT_FALSE(waitForResult(std::move(clearing)));
    waitForResult(std::move(marking));
    EXPECT_EQ(std::count(m.memory.started().begin(), m.memory.started().end(), "remove:" + key), 0);
    EXPECT_TRUE(waitForResult(m.store.hasPending("device-1")));
}

TEST(OfflineRecoveryEvidence, ListsMutationsWithoutPayloadsAndMarksExpiredOnes) {
    const auto generatedAt = offlineInstantFromSeconds(1'767'225'600);
    const auto limit = generatedAt - std::chrono::seconds(1'209'600);
    OfflineMutationRecoveryRecord atLimit{
        "m-1", 1, "sales", "sale.create", "sale", "sale-1", limit, "v1", OfflineMutationStatus::pending,
        "fp1", 2, 0,       std::nullopt};
    auto beforeLimit = atLimit;
    beforeLimit.mutationId = "m-2";
    beforeLimit.sequence = 2;
    beforeLimit.happenedAt = limit - std::chrono::microseconds(1);
    beforeLimit.status = OfflineMutationStatus::reviewRequired;
    beforeLimit.lastErrorCode = "OFFLINE_PERSISTED_ENVELOPE_INTEGRITY_FAILED";
    EXPECT_TRUE(beforeLimit.persistedEnvelopeIntegrityFailed());

    const auto text = OfflineRecoveryEvidence::buildJson(
        "branch-1", "device-1", generatedAt,
        ordered_json{{"pendingPeerRequests", false}, {"coordinatorAttached", false}}, {atLimit, beforeLimit}, true, 1);
    const auto document = ordered_json::parse(text);
    EXPECT_EQ(document["kind"], "norvek_pos_offline_financial_recovery_evidence");
    EXPECT_EQ(document["generatedAt"], "2026-01-01T00:00:00.000Z");
    EXPECT_EQ(document["blockingMutationCount"], 2);
    EXPECT_EQ(document["unresolvedConflictCount"], 1);
    EXPECT_EQ(document["operatorInstructions"].size(), 4u);
    EXPECT_EQ(document["mutations"][0]["expiredForAutomaticReplay"], false);
    EXPECT_EQ(document["mutations"][1]["expiredForAutomaticReplay"], true);
    EXPECT_EQ(document["mutations"][1]["happenedAt"], "2025-12-17T23:59:59.999999Z");
    EXPECT_EQ(document["mutations"][1]["status"], "reviewRequired");
    EXPECT_EQ(document["mutations"][0]["aggregateIdSha256"],
              norvek::core::hexLower(norvek::core::sha256(norvek::core::bytesOf("sale-1"))));
    EXPECT_EQ(document["mutations"][0]["lastErrorCode"], nullptr);
    EXPECT_EQ(text.find("sale-1"), std::string::npos);  // the aggregate id itself is never written
    std::vector<std::string> members;
    for (const auto& [key, value] : document["mutations"][0].items()) members.push_back(key);
    EXPECT_EQ(members, (std::vector<std::string>{"mutationId", "sequence", "domain", "action", "aggregateType",
                                                 "aggregateIdSha256", "happenedAt", "expiredForAutomaticReplay",
                                                 "payloadVersion", "status", "fingerprint", "signingKeyVersion",
                                                 "attemptCount", "lastErrorCode"}));
    EXPECT_NE(text.find("{\n  \"contractVersion\": 1,\n  \"kind\""), std::string::npos);

    const auto empty = OfflineRecoveryEvidence::buildJson("b", "d", generatedAt, ordered_json::object(), {}, false, 0);
    EXPECT_NE(empty.find("\"mutations\": []"), std::string::npos);
    EXPECT_NE(empty.find("\"localNetwork\": {}"), std::string::npos);
    EXPECT_EQ(ordered_json::parse(empty)["blockingMutationCount"], 0);
}
