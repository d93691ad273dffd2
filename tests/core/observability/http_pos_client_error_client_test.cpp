#include "core/observability/http_pos_client_error_client.h"

#include "core/device/device_connection_security_exception.h"
#include "core/observability/fixed_device_keys.h"
#include "core/observability/pos_client_error_delivery.h"
#include "core/observability/pos_client_error_reporting.h"
#include "support/backoffice_sim_fixture.h"
#include "support/failure_message.h"
#include "support/temp_app_support.h"
#include "support/wait_for_result.h"

#include <QFile>

using namespace norvek;
using namespace norvek::core;
using sim::SimRequest;
using sim::SimResponse;

namespace {

constexpr char kPath[] = "/devices/telemetry/client-errors";

class TelemetryTest : public norvek::testing::BackofficeSimTest {
protected:
    DeviceConnection connection() {
        DeviceConnection c;
        c.apiKey = "device-key-1";
        c.apiBaseUrl = baseUrl().toString().toStdString() + "/";
        c.deviceType = "MAIN_POS";
        c.deviceId = "device-1";
        c.businessId = "business-1";
        c.branchId = "branch-1";
        c.credentialVersion = 3;
        return c;
    }
    PosClientErrorEvent event() {
        return classifyPosClientError("platform_error", "norvek.core.FormatError", "1.3.0", "production",
                                      isoInstantOf(std::chrono::system_clock::now()));
    }
    void send(const PosClientErrorEvent& e) {
        norvek::testing::waitForResult(HttpPosClientErrorClient(connection()).report(e));
    }
    std::string failureOf(const PosClientErrorEvent& e) {
        return norvek::testing::failureMessage<PosException>([&] { send(e); });
    }
};

}  // namespace

TEST_F(TelemetryTest, PostsTheEventWithTheDeviceHeaders) {
    const auto e = event();
    send(e);
    const auto requests = sim().requestsTo(kPath);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].header("x-api-key"), "device-key-1");
    EXPECT_EQ(requests[0].header("x-device-type"), "MAIN_POS");
    EXPECT_EQ(requests[0].header("x-device-credential-version"), "3");
    EXPECT_EQ(requests[0].header("content-type"), "application/json; charset=utf-8");
    EXPECT_EQ(requests[0].body.toStdString(), e.toJson().dump());
    const auto kept = sim().state()["telemetry"]["clientErrors"];
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]["eventId"], e.eventId);
    // The same event again is a duplicate, which still counts as delivered.
    EXPECT_NO_THROW(send(e));
    EXPECT_EQ(sim().state()["telemetry"]["clientErrors"].size(), 1u);
}

TEST_F(TelemetryTest, AnythingButAnAcceptanceFails) {
    struct Case {
        const char* name;
        SimResponse response;
        const char* message;
    } cases[] = {
        {"200", SimResponse::json({{"ok", true}, {"data", {{"accepted", true}, {"duplicate", false}}}}, 200),
         "Client error evidence was not accepted."},
        {"500", SimResponse::error(500, "INTERNAL", "down"), "Client error evidence was not accepted."},
        {"not accepted", SimResponse::json({{"ok", true}, {"data", {{"accepted", false}, {"duplicate", false}}}}, 202),
         "Client error response is invalid."},
        {"duplicate missing", SimResponse::json({{"ok", true}, {"data", {{"accepted", true}}}}, 202),
         "Client error response is invalid."},
        {"not JSON", SimResponse::text("accepted", 202), "Client error response is invalid."},
        // An acceptance in every member, but nested past the parse limit while still under the size limit.
        {"nesting too deep",
         SimResponse::text(R"({"ok":true,"data":{"accepted":true,"duplicate":false,"deep":)" + QByteArray(5000, '[') +
                               QByteArray(5000, ']') + "}}",
                           202),
         "Client error response is invalid."},
        {"too large", SimResponse::text(QByteArray(16385, ' '), 202), "Client error response is too large."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SimResponse response = c.response;
        sim().route("POST", kPath, [response](const SimRequest&, sim::BackofficeSim&) { return response; });
        EXPECT_EQ(failureOf(event()), c.message);
    }
}

TEST_F(TelemetryTest, NeverSendsACredentialWithALineBreak) {
    struct Case {
        const char* name;
        std::string apiKey;
        std::string deviceType;
    } cases[] = {
        {"CR LF in the key", "device-key-1\r\nX-Injected: 1", "MAIN_POS"},
        {"LF in the device type", "device-key-1", "MAIN_POS\nX-Injected: 1"},
        {"NUL in the key", std::string("device-key-1\0x", 14), "MAIN_POS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bad = connection();
        bad.apiKey = c.apiKey;
        bad.deviceType = c.deviceType;
        EXPECT_THROW(norvek::testing::waitForResult(HttpPosClientErrorClient(bad).report(event())),
                     PosClientErrorDeliveryException);
    }
    EXPECT_TRUE(sim().requestsTo(kPath).isEmpty());
}

TEST_F(TelemetryTest, RefusesToSendTheKeyOverPlainHttpToAnotherHost) {
    auto c = connection();
    c.apiBaseUrl = "http://backoffice.example.test";
    EXPECT_THROW(norvek::testing::waitForResult(HttpPosClientErrorClient(c).report(event())),
                 DeviceConnectionSecurityException);
    EXPECT_TRUE(sim().requestsTo(kPath).isEmpty());
}

TEST_F(TelemetryTest, CoordinatorDeliversThroughTheQueueFileToTheBackOffice) {
    norvek::testing::TempAppSupport appSupport;
    auto keys = std::make_shared<norvek::testing::FixedDeviceKeys>();
    PosClientErrorDeliveryCoordinator coordinator(
        PosClientErrorDeliveryCoordinator::fileStores(keys, appSupport.path()));
    sim().route("POST", kPath,
                [](const SimRequest&, sim::BackofficeSim&) { return SimResponse::error(503, "UNAVAILABLE", "later"); });
    norvek::testing::waitForResult(coordinator.bind(connection()));
    const auto first = event();
    EXPECT_ANY_THROW(norvek::testing::waitForResult(coordinator.record(first)));
    const FilePosClientErrorQueueStore file(connection(), keys, appSupport.path());
    EXPECT_TRUE(QFile::exists(file.queueFilePath()));

    // A new coordinator (a restart) picks the event up from the file and delivers it.
    sim().route("POST", kPath, [](const SimRequest& request, sim::BackofficeSim& s) {
        s.state()["telemetry"]["clientErrors"].push_back(request.json());
        return SimResponse::json({{"ok", true}, {"data", {{"accepted", true}, {"duplicate", false}}}}, 202);
    });
    PosClientErrorDeliveryCoordinator restarted(PosClientErrorDeliveryCoordinator::fileStores(keys, appSupport.path()));
    norvek::testing::waitForResult(restarted.bind(connection()));
    EXPECT_FALSE(QFile::exists(file.queueFilePath()));
    const auto kept = sim().state()["telemetry"]["clientErrors"];
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]["eventId"], first.eventId);
}
