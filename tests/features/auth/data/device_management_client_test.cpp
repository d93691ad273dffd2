#include "features/auth/data/device_management_client.h"

#include "core/device/device_connection_security_exception.h"
#include "features/auth/data/employee_session_bridges.h"
#include "features/auth/data/employee_session_headers.h"
#include "support/loopback_http_server.h"
#include "support/backoffice_sim_fixture.h"
#include "support/fake_clock.h"
#include "support/wait_for_result.h"

#include <gtest/gtest.h>

#include <regex>

using namespace std::chrono_literals;
using nlohmann::json;
using norvek::auth::DeviceManagementClient;
using norvek::core::EmployeeSession;
using norvek::core::ManagementException;
using norvek::sim::SimRequest;
using norvek::sim::SimResponse;
using norvek::testing::waitForResult;

namespace {

constexpr const char* kUnconfirmed =
    "The request could not be confirmed. Your draft is retained; check the current record before repeating an action.";

struct RootState : norvek::auth::EmployeeSessionHolder {
    std::optional<std::string> token = "tok-7";
    bool isMounted() const override { return true; }
    std::optional<std::string> heldSessionToken() const override { return token; }
    void dropSessionAndReturnToLogin() override { token.reset(); }
};

struct ManagementClientTest : norvek::testing::BackofficeSimTest {
    norvek::testing::FakeClock clock;
    norvek::core::DeviceHttpTransport transport{clock};
    RootState root;

    void SetUp() override { norvek::auth::EmployeeSessionInvalidationBridge::registerHolder(&root); }
    void TearDown() override { norvek::auth::EmployeeSessionInvalidationBridge::unregisterHolder(&root); }

    norvek::core::DeviceConnection connection() const {
        return {.apiKey = "api-key-1",
                .apiBaseUrl = baseUrl().toString().toStdString() + "/",
                .deviceType = "MAIN_POS",
                .deviceId = "device-1",
                .branchId = "branch-1",
                .credentialVersion = 3};
    }
    DeviceManagementClient client() {
        return DeviceManagementClient(connection(), "/devices/online/manage", transport, clock);
    }
    EmployeeSession session(std::chrono::seconds expiresIn = 3600s) {
        EmployeeSession::Fields fields;
        fields.employeeId = "emp-1";
        fields.employeeSessionToken = " tok-7 ";
        fields.employeeSessionExpiresAt = clock.now() + expiresIn;
        return EmployeeSession(fields);
    }
    void answer(SimResponse response) {
        sim().route("GET", "/devices/online/manage/suppliers",
                    [response](const SimRequest&, auto&) { return response; });
        sim().route("POST", "/devices/online/manage/suppliers",
                    [response](const SimRequest&, auto&) { return response; });
    }
};

}  // namespace

TEST_F(ManagementClientTest, SendsTheDeviceAndEmployeeHeadersAndTheEncodedQuery) {
    answer(SimResponse::json({{"data", {{"id", "s-1"}}}}));
    auto result =
        waitForResult(client().request(session(), "GET", "/suppliers", std::nullopt,
                                       std::map<std::string, std::string>{{"q", "a&b=c d+é"}, {"page", "2"}}));
    EXPECT_EQ(result, json({{"id", "s-1"}}));
    const auto sent = sim().requestsTo("/devices/online/manage/suppliers");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].header("content-type"), "application/json");
    EXPECT_EQ(sent[0].header("x-api-key"), "api-key-1");
    EXPECT_EQ(sent[0].header("x-device-type"), "MAIN_POS");
    EXPECT_EQ(sent[0].header("authorization"), "EmployeeSession tok-7");
    EXPECT_FALSE(sent[0].headers.contains("x-device-credential-version"));
    EXPECT_EQ(sent[0].query.queryItemValue("q", QUrl::FullyDecoded), QString::fromUtf8("a&b=c d+é"));
    EXPECT_EQ(sent[0].query.queryItemValue("page"), "2");

    waitForResult(client().request(session(), "POST", "/suppliers", json{{"name", "Café"}}));
    const auto posted = sim().requestsTo("/devices/online/manage/suppliers").back();
    EXPECT_EQ(posted.header("content-type"), "application/json; charset=utf-8");
    EXPECT_EQ(posted.json(), json({{"name", "Café"}}));
}

TEST_F(ManagementClientTest, RepliesBecomeAMapOrAFailureWithTheRightRetry) {
    auto html = SimResponse::text("<html>Bad gateway</html>", 502);
    const QByteArray deep = R"({"data":{"deep":)" + QByteArray(100'000, '[') + QByteArray(100'000, ']') + "}}";
    html.contentType = "text/html";
    struct Case {
        const char* name;
        SimResponse reply;
        std::optional<json> result;
        const char* message;
        bool retryable;
    } cases[] = {
        {"data object", SimResponse::json({{"data", {{"id", "s-1"}}}}), json{{"id", "s-1"}}, nullptr, false},
        {"data list with meta", SimResponse::json({{"data", {1, 2}}, {"meta", {{"total", 2}, {"page", 1}}}}),
         json{{"items", {1, 2}}, {"total", 2}, {"page", 1}}, nullptr, false},
        {"no data", SimResponse::json({{"ok", true}}), json{{"items", nullptr}}, nullptr, false},
        {"204 with an empty body", SimResponse::text("", 204), json::object(), nullptr, false},
        {"refused with a message", SimResponse::error(409, "SUPPLIER_EXISTS", "This supplier already exists."),
         std::nullopt, "This supplier already exists.", false},
        {"refused without a message", SimResponse::json({{"error", "nope"}}, 403), std::nullopt,
         "Could not save these changes.", false},
        {"server failure", SimResponse::error(500, "INTERNAL", "Try again later."), std::nullopt, "Try again later.",
         true},
        {"502 with an html body", html, std::nullopt, kUnconfirmed, true},
        {"200 with a list body", SimResponse::json({1, 2}), std::nullopt, kUnconfirmed, true},
        {"200 nesting 100,000 deep", SimResponse::text(deep, 200), std::nullopt, kUnconfirmed, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answer(c.reply);
        try {
            const json result = waitForResult(client().request(session(), "GET", "/suppliers"));
            ASSERT_TRUE(c.result.has_value()) << result.dump();
            EXPECT_EQ(result, *c.result);
        } catch (const ManagementException& e) {
            ASSERT_FALSE(c.result.has_value()) << e.userMessage();
            EXPECT_EQ(e.userMessage(), c.message);
            EXPECT_EQ(e.retryable(), c.retryable);
        }
    }
}

TEST_F(ManagementClientTest, ARefusedEmployeeSessionEndsTheSessionAndGivesTheReplyMessage) {
    answer(SimResponse::error(403, "EMPLOYEE_ACCESS_INVALID", "Your session ended."));
    try {
        waitForResult(client().request(session(), "GET", "/suppliers"));
        ADD_FAILURE() << "no failure";
    } catch (const ManagementException& e) {
        EXPECT_EQ(e.userMessage(), "Your session ended.");
        EXPECT_FALSE(e.retryable());
    }
    EXPECT_EQ(root.token, std::nullopt);  // invalidated with the session's own token
}

TEST_F(ManagementClientTest, NothingIsSentWithoutAnOnlineSession) {
    answer(SimResponse::json({{"data", json::object()}}));
    try {
        waitForResult(client().request(session(0s), "GET", "/suppliers"));
        ADD_FAILURE() << "no failure";
    } catch (const ManagementException& e) {
        EXPECT_EQ(e.userMessage(), "Sign in online to continue.");
        EXPECT_FALSE(e.retryable());
    }
    EXPECT_TRUE(sim().requestsTo("/devices/online/manage/suppliers").isEmpty());
    EXPECT_EQ(root.token, std::optional<std::string>("tok-7"));
}

TEST_F(ManagementClientTest, ANetworkFailureIsAnUnconfirmedRequest) {
    sim().close();
    try {
        waitForResult(client().request(session(), "POST", "/suppliers", json{{"name", "x"}}));
        ADD_FAILURE() << "no failure";
    } catch (const ManagementException& e) {
        EXPECT_EQ(e.userMessage(), kUnconfirmed);
        EXPECT_TRUE(e.retryable());
    }
}

TEST_F(ManagementClientTest, APlainHttpAddressOutsideLocalDevelopmentIsRefusedBeforeSending) {
    auto exposed = connection();
    exposed.apiBaseUrl = "http://backoffice.example.com";
    const DeviceManagementClient client(exposed, "/devices/online/manage", transport, clock);
    EXPECT_THROW(waitForResult(client.request(session(), "GET", "/suppliers")),
                 norvek::core::DeviceConnectionSecurityException);
    EXPECT_TRUE(transport.pooledOrigins().empty());
}

TEST(ManagementMutationId, IsTheTimeAndASecureRandomNumber) {
    norvek::testing::FakeClock clock;
    const std::string a = DeviceManagementClient::mutationId(clock);
    const std::string b = DeviceManagementClient::mutationId(clock);  // the same microsecond
    const std::regex shape("pos:" + std::to_string(clock.nowEpochMicros()) + ":([0-9]{1,10})");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(a, match, shape)) << a;
    EXPECT_LE(std::stoull(match[1]), 4294967295ULL);
    ASSERT_TRUE(std::regex_match(b, shape)) << b;
    EXPECT_NE(a, b);
}

TEST_F(ManagementClientTest, AnEndlessBodyEndsAtTheBodyLimitOrTheBodyTimeOut) {
    struct Case {
        const char* name;
        bool trickle;  // one piece of body, then nothing: only the time-out ends it
    } cases[] = {{"as fast as it can be read", false}, {"one piece and then silence", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        norvek::testing::LoopbackHttpServer server(norvek::testing::LoopbackHttpServer::holdAnswer());
        auto looped = connection();
        looped.apiBaseUrl = server.url("/").toString().toStdString();
        const DeviceManagementClient endless(looped, "/devices/online/manage", transport, clock);
        auto request = endless.request(session(), "GET", "/suppliers");
        ASSERT_TRUE(norvek::testing::spinUntil([&] { return server.requests().size() == 1; }));
        if (c.trickle) {
            server.respond(0, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n{");
            norvek::testing::spinUntil([] { return false; }, 100);
            EXPECT_FALSE(request.isReady());
            clock.advance(DeviceManagementClient::kBodyTimeout);
        } else {
            server.streamEndlessly(0);
        }
        try {
            waitForResult(std::move(request));
            ADD_FAILURE() << "an endless body ended";
        } catch (const ManagementException& e) {
            EXPECT_EQ(e.userMessage(), kUnconfirmed);
            EXPECT_TRUE(e.retryable());
        }
        if (!c.trickle) {
            // Reading stopped near the limit: the client dropped the connection.
            ASSERT_TRUE(norvek::testing::spinUntil([&] { return server.closedConnectionCount() == 1; }, 20'000));
            const qint64 streamed = server.streamedBytes();
            norvek::testing::spinUntil([] { return false; }, 300);
            EXPECT_EQ(server.streamedBytes(), streamed);
        }
    }
}
