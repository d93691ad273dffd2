#include "core/offline/sync/offline_sync_coordinator.h"

#include "core/offline/offline_replica_fixture.h"
#include "core/offline/sync/offline_exchange_exception.h"
#include "support/backoffice_sim_fixture.h"
#include "support/fake_clock.h"

#include <gtest/gtest.h>

using nlohmann::json;
using norvek::sim::BackofficeSim;
using norvek::sim::SimRequest;
using norvek::sim::SimResponse;
using norvek::testing::waitForResult;

namespace norvek::offline {
namespace {

OfflineMutationIntent saleIntent(const std::string& id) {
    OfflineMutationIntent i;
    i.mutationId = id;
    i.domain = "sales";
    i.action = "sale.create";
    i.aggregateType = "sale";
    i.aggregateId = "sale-" + id;
    i.happenedAt = offlineInstantFromMicros(1'767'225'600'123'456);
    i.payloadVersion = "sale.v1";
    i.payload = {{"total", 1200}, {"note", id}};
    return i;
}

OfflinePlainProjectionWrite saleWrite(const std::string& id) {
    OfflinePlainProjectionWrite w;
    w.partition = "sales";
    w.entityType = "sale";
    w.entityId = "sale-" + id;
    w.version = 1;
    w.data = {{"total", 1200}};
    return w;
}

json allCheckpoints(const std::string& cursor, bool hasMore) {
    json list = json::array();
    for (const char* partition : OfflineSyncCoordinator::kPartitions) {
        list.push_back({{"partition", partition}, {"cursor", cursor}, {"hasMore", hasMore}});
    }
    return list;
}

struct CoordinatorTest : norvek::testing::BackofficeSimTest {
    testing::ReplicaFixture replica;
    norvek::testing::FakeClock clock{norvek::testing::FakeClock::TimePoint{std::chrono::seconds{1'767'229'200}}};
    std::vector<OfflinePlainProjectionWrite> observed;
    int requestCounter = 0;
    std::string oversizedId;  // the resolver makes this mutation's payload too large to send
    std::unique_ptr<OfflineSyncCoordinator> coordinator;

    CoordinatorTest() {
        OfflineSyncCoordinator::Dependencies d;
        d.branchId = "branch-1";
        d.client = std::make_shared<HttpOfflineExchangeClient>(connection());
        d.database = replica.database;
        d.deviceId = "device-1";
        d.keys = testing::testDeviceKeys();
        d.projectionObserver = [this](OfflinePlainProjectionWrite write) -> QCoro::Task<void> {
            observed.push_back(write);
            co_return;
        };
        d.payloadResolver = [this](OfflineMutationRecord record, json payload) -> QCoro::Task<json> {
            payload["resolved"] = true;
            if (record.mutationId == oversizedId) payload["blob"] = std::string(1'000'100, 'x');
            co_return payload;
        };
        d.manifests = &replica.manifests;
        d.requestIds = [this] { return "pos-test-" + std::to_string(++requestCounter); };
        d.clock = &clock;
        coordinator = std::make_unique<OfflineSyncCoordinator>(std::move(d));
    }
    ~CoordinatorTest() override { waitForResult(coordinator->waitUntilIdle()); }

    core::DeviceConnection connection() const {
        return {.apiKey = "api-key-1",
                .apiBaseUrl = baseUrl().toString().toStdString(),
                .deviceType = "MAIN_POS",
                .deviceId = "device-1",
                .businessId = "business-1",
                .branchId = "branch-1",
                .credentialVersion = 1};
    }
    void commit(const std::string& id) { waitForResult(replica.runtime->commit(saleIntent(id), saleWrite(id))); }
    std::string status(const std::string& id) {
        return replica.inspect()
            .execAndGet("SELECT status FROM offline_outbox WHERE mutation_id = '" + id + "'")
            .getString();
    }
    // Answers every exchange with `edit` applied to the simulator's own answer.
    void editAnswers(std::function<void(json&)> edit) {
        sim().route("POST", "/devices/offline/exchange", [edit](const SimRequest& request, BackofficeSim&) {
            json body = request.json();
            json data = {{"protocolVersion", "offline-sync-v1"},
                         {"requestId", body["requestId"]},
                         {"serverTime", "2026-01-01T01:00:00.000Z"},
                         {"results", json::array()},
                         {"changes", json::array()},
                         {"checkpoints", allCheckpoints("1", false)}};
            for (const auto& m : body["mutations"])
                data["results"].push_back({{"mutationId", m["mutationId"]}, {"status", "applied"}});
            edit(data);
            return SimResponse::json({{"data", data}});
        });
    }
    OfflineExchangeException roundFailure(bool drain) {
        try {
            if (drain) {
                waitForResult(coordinator->synchronizeUntilCaughtUp());
            } else {
                waitForResult(coordinator->synchronizeOnce());
            }
        } catch (const OfflineExchangeException& e) {
            return e;
        }
        return OfflineExchangeException("<succeeded>", std::nullopt, false);
    }
};

TEST_F(CoordinatorTest, DrainSendsSignedEnvelopesAndStoresTheReceipts) {
    commit("m-1");
    commit("m-2");
    const auto outcome = waitForResult(coordinator->synchronizeUntilCaughtUp());
    EXPECT_EQ(outcome.mutationsSent, 2);
    EXPECT_FALSE(outcome.hasMore);
    EXPECT_TRUE(outcome.sentMutationIds.empty());
    EXPECT_EQ(status("m-1"), "applied");
    EXPECT_EQ(status("m-2"), "applied");

    const auto exchanges = sim().state()["offline"]["exchanges"];
    ASSERT_GE(exchanges.size(), 1u);
    const auto& first = exchanges[0];
    EXPECT_EQ(first["requestId"], "pos-test-1");
    EXPECT_EQ(first["cursors"].size(), 16u);
    EXPECT_EQ(first["cursors"][0], json({{"partition", "configuration"}, {"cursor", "0"}}));
    ASSERT_EQ(first["mutations"].size(), 2u);
    const auto& envelope = first["mutations"][0];
    EXPECT_EQ(envelope["mutationId"], "m-1");
    EXPECT_EQ(envelope["happenedAt"], "2026-01-01T00:00:00.123456Z");
    EXPECT_EQ(envelope["payload"]["resolved"], true);
    EXPECT_EQ(envelope["signingKeyVersion"], 2);

    // The sent envelope proves itself with the device's public key.
    OfflineMutationSigner signer(testing::testDeviceKeys());
    json unsignedEnvelope = envelope;
    unsignedEnvelope.erase("fingerprint");
    unsignedEnvelope.erase("signature");
    EXPECT_TRUE(signer.verifyNow(unsignedEnvelope, {2, envelope["fingerprint"], envelope["signature"],
                                                    core::base64Encode(testing::testDeviceKeys().signingPublicKey)}));
    EXPECT_EQ(replica.scalar("SELECT COUNT(*) FROM offline_sync_checkpoints"), 16);
}

TEST_F(CoordinatorTest, RegisteredKeyVersionIsRememberedAndCarried) {
    std::vector<json> asked;
    sim().route("POST", "/devices/offline/signing-keys", [&asked](const SimRequest& request, BackofficeSim&) {
        asked.push_back(request.json());
        return SimResponse::json({{"data", {{"status", "created"}, {"version", 7}}}});
    });
    commit("m-1");
    waitForResult(coordinator->synchronizeOnce());
    EXPECT_EQ(coordinator->registeredSigningKeyVersion(), 7);
    EXPECT_EQ(sim().state()["offline"]["exchanges"][0]["mutations"][0]["signingKeyVersion"], 7);
    waitForResult(coordinator->synchronizeOnce());
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0]["version"], 2);
    EXPECT_EQ(asked[1]["version"], 7);
}

TEST_F(CoordinatorTest, AnswersThatDoNotBelongToTheRequestStoreNothing) {
    struct Case {
        const char* name;
        std::function<void(json&)> edit;
        const char* code;
    } cases[] = {
        {"duplicate receipt id", [](json& d) { d["results"].push_back(d["results"][0]); },
         "OFFLINE_EXCHANGE_RECEIPTS_INVALID"},
        {"missing receipt", [](json& d) { d["results"] = json::array(); }, "OFFLINE_EXCHANGE_RECEIPTS_INVALID"},
        {"other request id", [](json& d) { d["requestId"] = "pos-other"; }, "OFFLINE_EXCHANGE_REQUEST_MISMATCH"},
        {"missing partition", [](json& d) { d["checkpoints"].erase(0); }, "OFFLINE_EXCHANGE_CHECKPOINTS_INVALID"},
        {"upsert without data",
         [](json& d) {
             d["changes"].push_back({{"partition", "sales"},
                                     {"changeId", "c"},
                                     {"entityType", "sale"},
                                     {"entityId", "x"},
                                     {"version", 1},
                                     {"operation", "upsert"}});
         },
         "OFFLINE_EXCHANGE_CHANGE_INVALID"},
        {"foreign inventory acknowledgement",
         [](json& d) {
             d["results"][0]["result"] = {
                 {"inventoryPlanningState", {{"acknowledgedMutationId", "m-other"}, {"branchId", "branch-1"}}}};
         },
         "OFFLINE_INVENTORY_ACK_INVALID"},
    };
    commit("m-1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        editAnswers(c.edit);
        EXPECT_EQ(roundFailure(false).exchangeCode(), c.code);
        EXPECT_EQ(status("m-1"), "pending");
        EXPECT_EQ(replica.scalar("SELECT COUNT(*) FROM offline_sync_checkpoints"), 0);
    }
}

TEST_F(CoordinatorTest, DrainWhoseCursorsDoNotMoveStopsAfterStoringTheAnswer) {
    editAnswers([](json& d) { d["checkpoints"] = allCheckpoints("0", true); });
    const auto single = waitForResult(coordinator->synchronizeOnce());
    EXPECT_TRUE(single.hasMore);

    const auto failure = roundFailure(true);
    EXPECT_EQ(failure.exchangeCode(), "OFFLINE_EXCHANGE_NO_PROGRESS");
    EXPECT_EQ(failure.userMessage(), "Sync did not advance its download cursor. Retry sync.");
    EXPECT_TRUE(failure.retryable());
    EXPECT_EQ(replica.scalar("SELECT COUNT(*) FROM offline_sync_checkpoints WHERE has_more = 1"), 16);
}

TEST_F(CoordinatorTest, ServerChangesAreSealedStoredAndObservedUnlessAPendingChangeHoldsTheRow) {
    commit("m-1");  // pins sales/sale/sale-m-1 until acknowledged
    sim().state()["offline"]["resultFor"]["m-1"] = {{"status", "retry"}};
    sim().state()["offline"]["changes"] = json::array({{{"partition", "sales"},
                                                        {"changeId", "c1"},
                                                        {"entityType", "sale"},
                                                        {"entityId", "sale-m-1"},
                                                        {"version", 5},
                                                        {"operation", "upsert"},
                                                        {"data", {{"total", 999}}}},
                                                       {{"partition", "customers"},
                                                        {"changeId", "c2"},
                                                        {"entityType", "customer"},
                                                        {"entityId", "cu-1"},
                                                        {"version", 2},
                                                        {"operation", "upsert"},
                                                        {"data", {{"name", "Ada"}}}}});
    const auto outcome = waitForResult(coordinator->synchronizeUntilCaughtUp());
    EXPECT_EQ(outcome.changesReceived, 2);
    EXPECT_EQ(status("m-1"), "retry");
    EXPECT_EQ(replica.scalar("SELECT COUNT(*) FROM offline_conflicts WHERE conflict_id = 'change:c1'"), 1);
    ASSERT_EQ(observed.size(), 1u);
    EXPECT_EQ(observed[0].entityId, "cu-1");
    EXPECT_EQ(observed[0].data, json({{"name", "Ada"}}));
    // A retried mutation is not sent twice within one drain.
    EXPECT_EQ(sim().state()["offline"]["exchanges"].size(), 1u);
}

TEST_F(CoordinatorTest, AlteredRowsAreQuarantinedAndNotSent) {
    commit("m-1");
    commit("m-2");
    replica.inspect().exec("UPDATE offline_outbox SET fingerprint = 'tampered' WHERE mutation_id = 'm-1'");
    const auto outcome = waitForResult(coordinator->synchronizeOnce());
    EXPECT_EQ(outcome.sentMutationIds, (std::set<std::string>{"m-2"}));
    EXPECT_EQ(status("m-1"), "reviewRequired");
    EXPECT_EQ(replica.inspect()
                  .execAndGet("SELECT last_error_code FROM offline_outbox WHERE mutation_id = 'm-1'")
                  .getString(),
              "OFFLINE_PERSISTED_ENVELOPE_INTEGRITY_FAILED");
}

TEST_F(CoordinatorTest, OversizedEnvelopeWaitsWithEverythingAfterIt) {
    oversizedId = "m-big";
    commit("m-big");
    commit("m-after");
    const auto outcome = waitForResult(coordinator->synchronizeOnce());
    EXPECT_EQ(outcome.mutationsSent, 0);
    EXPECT_EQ(sim().state()["offline"]["exchanges"][0]["cursors"].size(), 16u);
    EXPECT_EQ(status("m-after"), "pending");
}

TEST_F(CoordinatorTest, ConcurrentCallersShareOneRound) {
    commit("m-1");
    auto first = coordinator->synchronizeOnce();
    auto second = coordinator->synchronizeOnce();
    const auto a = waitForResult(std::move(first));
    const auto b = waitForResult(std::move(second));
    EXPECT_EQ(a, b);
    EXPECT_EQ(sim().state()["offline"]["exchanges"].size(), 1u);
}

TEST_F(CoordinatorTest, DeviceAuthFailureIsKeptUntilARoundSucceeds) {
    sim().state()["offline"]["fault"] = {
        {"mode", "refuse"}, {"status", 403}, {"code", "DEVICE_DEACTIVATED"}, {"message", "Gone."}};
    EXPECT_EQ(roundFailure(false).userMessage(), "Device authentication requires operator repair.");
    EXPECT_EQ(coordinator->deviceAuthFailure(), core::DeviceAuthFailure::deactivated);
    waitForResult(coordinator->synchronizeOnce());
    EXPECT_FALSE(coordinator->deviceAuthFailure().has_value());
}

TEST_F(CoordinatorTest, LegacyRowsAreRepairedWhenTheirSignatureProvesATimeInThePayload) {
    struct Case {
        const char* id;
        const char* payloadTime;
        const char* status;
    } cases[] = {
        {"m-proven", "2026-01-01T00:00:00.123456Z", "applied"},
        {"m-unproven", "2026-01-01T00:00:01.123456Z", "reviewRequired"},
    };
    for (const auto& c : cases) {
        auto i = saleIntent(c.id);
        i.payload["capturedAt"] = c.payloadTime;
        waitForResult(replica.runtime->commit(i, saleWrite(c.id)));
        replica.inspect().exec(
            std::string("UPDATE offline_outbox SET happened_at_microseconds = NULL WHERE mutation_id = '") + c.id +
            "'");
    }
    const auto outcome = waitForResult(coordinator->synchronizeOnce());
    EXPECT_EQ(outcome.sentMutationIds, (std::set<std::string>{"m-proven"}));
    EXPECT_EQ(sim().state()["offline"]["exchanges"][0]["mutations"][0]["happenedAt"], "2026-01-01T00:00:00.123456Z");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(status(c.id), c.status);
    }
}

TEST_F(CoordinatorTest, ReviewHoldsTheRoundSlotSoNoExchangeInterleaves) {
    commit("m-1");
    commit("m-2");
    replica.inspect().exec(
        "UPDATE offline_outbox SET status = 'rejected', last_error_code = 'OFFLINE_REJECTED' "
        "WHERE mutation_id = 'm-1'");
    replica.inspect().exec("UPDATE offline_outbox SET dependency_ids_json = '[\"m-1\"]' WHERE mutation_id = 'm-2'");

    auto review = coordinator->submitForReview("m-1", std::string("emp-1"),
                                               std::make_shared<HttpOfflineExchangeClient>(connection()));
    auto roundDuringReview = coordinator->synchronizeOnce();
    const auto outcome = waitForResult(std::move(review));
    const auto placeholder = waitForResult(std::move(roundDuringReview));

    EXPECT_EQ(outcome.recordedMutationIds, (std::set<std::string>{"m-1", "m-2"}));
    EXPECT_TRUE(outcome.errors.empty());
    EXPECT_EQ(placeholder, OfflineSyncOutcome{});
    EXPECT_FALSE(sim().state()["offline"].contains("exchanges"));
    const auto sent = sim().state()["offline"]["reviews"];
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["employeeId"], "emp-1");
    EXPECT_EQ(sent[0]["changes"].size(), 2u);
    EXPECT_EQ(status("m-1"), "resolved");
    EXPECT_EQ(status("m-2"), "resolved");

    // The slot is free again: the next round exchanges for real.
    waitForResult(coordinator->synchronizeOnce());
    EXPECT_EQ(sim().state()["offline"]["exchanges"].size(), 1u);
}

TEST_F(CoordinatorTest, ReviewOfAChangeNotWaitingFailsAndFreesTheSlot) {
    commit("m-1");
    try {
        waitForResult(coordinator->submitForReview("m-1", std::nullopt,
                                                   std::make_shared<HttpOfflineExchangeClient>(connection())));
        FAIL() << "a pending change was sent for review";
    } catch (const OfflineReviewUnavailableException& e) {
        EXPECT_EQ(e.userMessage(), OfflineReviewSubmission::kUnavailable);
    }
    waitForResult(coordinator->synchronizeOnce());
    EXPECT_EQ(status("m-1"), "applied");
}

}  // namespace
}  // namespace norvek::offline
