#include "core/offline/sync/http_offline_exchange_client.h"
#include "core/offline/sync/offline_exchange_exception.h"

#include "core/network/device_connectivity.h"
#include "support/backoffice_sim_fixture.h"
#include "support/fake_clock.h"
#include "support/wait_for_result.h"

#include <gtest/gtest.h>

#include <QTimer>

using namespace std::chrono_literals;
using nlohmann::json;
using norvek::sim::SimRequest;
using norvek::sim::SimResponse;
using norvek::testing::waitForResult;

namespace norvek::offline {
namespace {

// A reply whose data holds `depth` nested lists: with the two objects around them it nests `depth + 2` deep.
QByteArray nestedReply(int depth) {
    return R"({"ok":true,"data":{"deep":)" + QByteArray(depth, '[') + QByteArray(depth, ']') + "}}";
}

json with(json base, const json& patch) {
    base.update(patch);
    return base;
}

struct ExchangeClientTest : norvek::testing::BackofficeSimTest {
    norvek::testing::FakeClock clock;
    core::DeviceHttpTransport transport{clock};

    core::DeviceConnection connection() const {
        return {.apiKey = "api-key-1",
                .apiBaseUrl = baseUrl().toString().toStdString(),
                .deviceType = "MAIN_POS",
                .deviceId = "device-1",
                .businessId = "business-1",
                .branchId = "branch-1",
                .credentialVersion = 3};
    }
    HttpOfflineExchangeClient client() { return HttpOfflineExchangeClient(connection(), &transport); }

    void answerExchange(SimResponse response) {
        sim().route("POST", "/devices/offline/exchange", [response](const SimRequest&, auto&) { return response; });
    }
    static json validData() {
        return {{"protocolVersion", "offline-sync-v1"},
                {"requestId", "pos-1-1"},
                {"serverTime", "2026-01-01T00:00:00.000Z"},
                {"results", json::array()},
                {"changes", json::array()},
                {"checkpoints", json::array()}};
    }
    OfflineExchangeRequest request() {
        return {.requestId = "pos-1-1", .cursors = {{"sales", "0"}}, .maxChanges = 500, .mutations = {}};
    }
    // The failure of one exchange, or an empty exception when it succeeded.
    OfflineExchangeException failureOf() {
        try {
            waitForResult(client().exchange(request()));
        } catch (const OfflineExchangeException& e) {
            return e;
        }
        return OfflineExchangeException("<succeeded>", std::nullopt, false);
    }
};

TEST_F(ExchangeClientTest, SendsTheRoundWithTheDeviceHeadersAndParsesTheAnswer) {
    sim().state()["offline"]["changes"] = json::array({{{"partition", "sales"},
                                                        {"changeId", "c1"},
                                                        {"entityType", "sale"},
                                                        {"entityId", "s1"},
                                                        {"version", 3},
                                                        {"operation", "upsert"},
                                                        {"data", {{"total", 10}}}},
                                                       {{"partition", "sales"},
                                                        {"changeId", "c2"},
                                                        {"entityType", "sale"},
                                                        {"entityId", "s2"},
                                                        {"version", 4},
                                                        {"operation", "tombstone"},
                                                        {"data", json::array()}}});
    auto req = request();
    req.mutations.push_back({{"mutationId", "m-1"}, {"sequence", 1}});
    auto exchangeClient = client();
    auto sending = exchangeClient.exchange(req);
    const auto response = waitForResult(std::move(sending));

    const auto sent = sim().requestsTo("/devices/offline/exchange");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].header("x-api-key"), "api-key-1");
    EXPECT_EQ(sent[0].header("x-device-type"), "MAIN_POS");
    EXPECT_EQ(sent[0].header("x-device-credential-version"), "3");
    EXPECT_TRUE(sent[0].header("content-type").startsWith("application/json"));
    EXPECT_EQ(
        sent[0].body.toStdString(),
        R"({"protocolVersion":"offline-sync-v1","requestId":"pos-1-1","cursors":[{"partition":"sales","cursor":"0"}],)"
        R"("maxChanges":500,"mutations":[{"mutationId":"m-1","sequence":1}]})");

    EXPECT_EQ(response.requestId, "pos-1-1");
    ASSERT_EQ(response.results.size(), 1u);
    EXPECT_EQ(response.results[0].status, OfflineExchangeResultStatus::applied);
    ASSERT_EQ(response.changes.size(), 2u);
    EXPECT_EQ(response.changes[0].data, json({{"total", 10}}));
    EXPECT_FALSE(response.changes[1].data.has_value());
    ASSERT_EQ(response.checkpoints.size(), 1u);
    EXPECT_EQ(response.checkpoints[0], (OfflineExchangeCheckpoint{"sales", "2", false}));
    EXPECT_EQ(core::DeviceConnectivity::stateOf(connection()).snapshot().reachability,
              core::DeviceReachability::online);
}

TEST_F(ExchangeClientTest, FailedAnswersBecomeExchangeFailures) {
    struct Case {
        const char* name;
        SimResponse response;
        const char* message;
        std::optional<std::string> code;
        bool retryable;
        bool authFailure;
    } cases[] = {
        {"device credential refused", SimResponse::error(401, "API_KEY_INVALID", "Bad key."),
         "Device authentication requires operator repair.", "API_KEY_INVALID", false, true},
        {"server error without error member", SimResponse::json(json::object(), 503), "Offline exchange failed.",
         std::nullopt, true, false},
        {"conflict asking for a retry", SimResponse::error(409, "OFFLINE_EXCHANGE_RETRY", "Busy."), "Busy.",
         "OFFLINE_EXCHANGE_RETRY", true, false},
        {"conflict of another kind", SimResponse::error(409, "OFFLINE_SEQUENCE_ROLLBACK", "Rolled back."),
         "Rolled back.", "OFFLINE_SEQUENCE_ROLLBACK", false, false},
        {"server error that is not JSON", SimResponse::text("oops", 500),
         "Norvek returned an invalid offline response.", "OFFLINE_RESPONSE_INVALID", true, false},
        {"success without data", SimResponse::json({{"ok", true}}), "Norvek returned an invalid offline response.",
         "OFFLINE_RESPONSE_INVALID", true, false},
        // Parsed whole, a reply this deep crashed the terminal when its data was copied.
        {"success nesting 100,000 deep", SimResponse::text(nestedReply(100'000), 200),
         "Norvek returned an invalid offline response.", "OFFLINE_RESPONSE_INVALID", true, false},
        {"server error nesting 100,000 deep", SimResponse::text(nestedReply(100'000), 500),
         "Norvek returned an invalid offline response.", "OFFLINE_RESPONSE_INVALID", true, false},
        {"success one level past the limit", SimResponse::text(nestedReply(1023), 200),
         "Norvek returned an invalid offline response.", "OFFLINE_RESPONSE_INVALID", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answerExchange(c.response);
        const auto failure = failureOf();
        EXPECT_EQ(failure.userMessage(), c.message);
        EXPECT_EQ(failure.exchangeCode(), c.code);
        EXPECT_EQ(failure.retryable(), c.retryable);
        EXPECT_EQ(failure.deviceAuthFailure().has_value(), c.authFailure);
    }
}

TEST_F(ExchangeClientTest, AnswersThatBreakTheExchangeRulesAreRefusedWhole) {
    const json result = {{"mutationId", "m-1"}, {"status", "applied"}};
    const json change = {{"partition", "p"}, {"changeId", "c"}, {"entityType", "t"},
                         {"entityId", "e"},  {"version", 3},    {"operation", "upsert"}};
    struct Case {
        const char* name;
        std::function<void(json&)> edit;
    } cases[] = {
        {"enumeration name instead of wire name",
         [&](json& d) {
             d["results"] = json::array({with(result, {{"status", "reviewRequired"}})});
         }},
        {"fractional change version",
         [&](json& d) {
             d["changes"] = json::array({with(change, {{"version", 3.0}})});
         }},
        {"missing server time", [](json& d) { d.erase("serverTime"); }},
        {"other protocol", [](json& d) { d["protocolVersion"] = "offline-sync-v2"; }},
        {"changes not a list", [](json& d) { d["changes"] = json::object(); }},
        {"server version of the wrong type",
         [&](json& d) {
             d["results"] = json::array({with(result, {{"serverVersion", "7"}})});
         }},
        {"unknown operation",
         [&](json& d) {
             d["changes"] = json::array({with(change, {{"operation", "delete"}})});
         }},
        {"checkpoint without hasMore",
         [](json& d) {
             d["checkpoints"] = json::array({{{"partition", "p"}, {"cursor", "1"}}});
         }},
        {"unparsable retry time",
         [&](json& d) {
             d["results"] = json::array({with(result, {{"retryAfter", "soon"}})});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json data = validData();
        c.edit(data);
        answerExchange(SimResponse::json({{"data", data}}));
        const auto failure = failureOf();
        EXPECT_EQ(failure.exchangeCode(), "OFFLINE_EXCHANGE_RESPONSE_INVALID");
        EXPECT_EQ(failure.userMessage(), "Offline exchange response was invalid.");
        EXPECT_TRUE(failure.retryable());
    }
}

TEST_F(ExchangeClientTest, ResultMembersAreRead) {
    json data = validData();
    data["results"] = json::array({{{"mutationId", "m-1"},
                                    {"status", "review_required"},
                                    {"serverAggregateId", "srv-1"},
                                    {"serverVersion", 7},
                                    {"errorCode", "X"},
                                    {"conflict", {{"a", 1}}},
                                    {"retryAfter", "2026-01-01T02:00:00+02:00"}}});
    answerExchange(SimResponse::json({{"data", data}}));
    const auto response = waitForResult(client().exchange(request()));
    ASSERT_EQ(response.results.size(), 1u);
    const auto& r = response.results[0];
    EXPECT_EQ(r.status, OfflineExchangeResultStatus::reviewRequired);
    EXPECT_EQ(r.serverAggregateId, "srv-1");
    EXPECT_EQ(r.serverVersion, 7);
    EXPECT_EQ(r.errorCode, "X");
    EXPECT_EQ(r.conflict, json({{"a", 1}}));
    ASSERT_TRUE(r.retryAfter.has_value());
    EXPECT_EQ(offlineInstantText(*r.retryAfter), "2026-01-01T00:00:00.000Z");
}

TEST_F(ExchangeClientTest, TransportFailuresMarkTheBackOfficeUnreachable) {
    answerExchange([] {
        auto slow = SimResponse::json({{"data", validData()}});
        slow.delay = 60s;
        return slow;
    }());
    auto slowClient = client();
    auto waiting = slowClient.exchange(request());
    QTimer::singleShot(50, [this] { clock.advance(31s); });
    try {
        waitForResult(std::move(waiting));
        FAIL() << "a slow answer must time out";
    } catch (const OfflineExchangeException& e) {
        EXPECT_EQ(e.exchangeCode(), "OFFLINE_EXCHANGE_TIMEOUT");
        EXPECT_EQ(e.userMessage(), "Offline exchange timed out.");
        EXPECT_TRUE(e.retryable());
    }
    EXPECT_EQ(core::DeviceConnectivity::stateOf(connection()).snapshot().reachability,
              core::DeviceReachability::offline);

    const auto connectionBeforeClose = connection();
    sim().close();
    try {
        waitForResult(HttpOfflineExchangeClient(connectionBeforeClose, &transport).exchange(request()));
        FAIL() << "a dropped back office must fail";
    } catch (const OfflineExchangeException& e) {
        EXPECT_EQ(e.exchangeCode(), "OFFLINE_NETWORK_UNAVAILABLE");
        EXPECT_EQ(e.userMessage(), "Norvek is unavailable.");
        EXPECT_TRUE(e.retryable());
    }
}

TEST_F(ExchangeClientTest, SigningKeyRegistration) {
    const core::Bytes key(32, 0x11);
    const core::Bytes otherKey(32, 0x22);
    EXPECT_EQ(waitForResult(client().registerSigningKey(key, 3)).version, 3);
    EXPECT_EQ(waitForResult(client().registerSigningKey(key, 3)).version, 3);  // existing
    sim().clearRequests();

    // Another key under the same version: exactly one more POST with the recovery flag.
    EXPECT_EQ(waitForResult(client().registerSigningKey(otherKey, 3)).version, 4);
    const auto sent = sim().requestsTo("/devices/offline/signing-keys");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_FALSE(sent[0].json().contains("recoverVersionConflict"));
    EXPECT_EQ(sent[1].json()["recoverVersionConflict"], true);
    EXPECT_EQ(sent[1].json()["publicKey"], "IiIiIiIiIiIiIiIiIiIiIiIiIiIiIiIiIiIiIiIiIiI=");
}

TEST_F(ExchangeClientTest, RegistrationAnswersAreChecked) {
    struct Case {
        const char* name;
        json data;
        bool accepted;
    } cases[] = {
        {"existing at a higher version", {{"status", "existing"}, {"version", 4}}, true},
        {"below the version asked", {{"status", "existing"}, {"version", 2}}, false},
        {"unknown status", {{"status", "pending"}, {"version", 3}}, false},
        {"version past the limit", {{"status", "created"}, {"version", 2147483648LL}}, false},
        {"version not an integer", {{"status", "created"}, {"version", 3.5}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const json answer = {{"data", c.data}};
        sim().route("POST", "/devices/offline/signing-keys",
                    [answer](const SimRequest&, auto&) { return SimResponse::json(answer); });
        try {
            const auto registration = waitForResult(client().registerSigningKey(core::Bytes(32, 1), 3));
            EXPECT_TRUE(c.accepted);
            EXPECT_EQ(registration.version, 4);
        } catch (const OfflineExchangeException& e) {
            EXPECT_FALSE(c.accepted);
            EXPECT_EQ(e.exchangeCode(), "OFFLINE_SIGNING_KEY_RESPONSE_INVALID");
            EXPECT_FALSE(e.retryable());
        }
    }
}

TEST_F(ExchangeClientTest, SimulatorFaultsReachTheClient) {
    sim().state()["offline"]["fault"] = {
        {"mode", "refuse"}, {"status", 503}, {"code", "MAINTENANCE"}, {"message", "Back soon."}, {"times", 2}};
    EXPECT_EQ(failureOf().exchangeCode(), "MAINTENANCE");
    EXPECT_EQ(failureOf().userMessage(), "Back soon.");
    sim().state()["offline"]["fault"] = {{"mode", "malformed"}};
    EXPECT_EQ(failureOf().exchangeCode(), "OFFLINE_RESPONSE_INVALID");
    sim().state()["offline"]["fault"] = {{"mode", "invalid"}};
    EXPECT_EQ(failureOf().exchangeCode(), "OFFLINE_EXCHANGE_RESPONSE_INVALID");
    EXPECT_EQ(failureOf().userMessage(), "<succeeded>");
}

TEST_F(ExchangeClientTest, SimulatorReplaysKnownMutationsAndPagesChanges) {
    json log = json::array();
    for (int i = 1; i <= 3; ++i) {
        log.push_back({{"partition", "sales"},
                       {"changeId", "c" + std::to_string(i)},
                       {"entityType", "sale"},
                       {"entityId", "s"},
                       {"version", i},
                       {"operation", "upsert"}});
    }
    sim().state()["offline"]["changes"] = log;
    auto req = request();
    req.maxChanges = 2;
    req.mutations.push_back({{"mutationId", "m-1"}});
    auto first = waitForResult(client().exchange(req));
    EXPECT_EQ(first.results[0].status, OfflineExchangeResultStatus::applied);
    EXPECT_EQ(first.changes.size(), 2u);
    EXPECT_EQ(first.checkpoints[0], (OfflineExchangeCheckpoint{"sales", "2", true}));

    req.cursors = {{"sales", "2"}};
    auto second = waitForResult(client().exchange(req));
    EXPECT_EQ(second.results[0].status, OfflineExchangeResultStatus::replayed);
    ASSERT_EQ(second.changes.size(), 1u);
    EXPECT_EQ(second.changes[0].changeId, "c3");
    EXPECT_EQ(second.checkpoints[0], (OfflineExchangeCheckpoint{"sales", "3", false}));
}

}  // namespace
}  // namespace norvek::offline
