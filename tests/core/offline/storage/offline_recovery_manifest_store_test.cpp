#include "core/common/bytes.h"
#include "core/offline/storage/offline_recovery_evidence.h"
#include "core/offline/storage/offline_recovery_manifest_store.h"
#include "core/storage/memory_secure_key_value_store.h"
#include "support/failure_message.h"
#include "support/fake_clock.h"
#include "support/wait_for_result.h"

#include <gtest/gtest.h>

using namespace norvek::offline;
using nlohmann::ordered_json;
using norvek::testing::failureMessage;
using norvek::testing::waitForResult;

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

    waitForResult(m.memory.write(m.store.keyFor("device-1"), std::string("not json")));
    m.clock.advance(std::chrono::minutes(1));
    waitForResult(m.store.markPending("branch-2", "device-1"));  // a damaged manifest is replaced
    EXPECT_EQ(m.stored("device-1")["pendingSince"], "2026-01-01T02:01:00.000Z");

    EXPECT_EQ(failureMessage([&] { waitForResult(m.store.markPending(" ", "device-1")); }),
              "Offline recovery manifest identity is incomplete.");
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
