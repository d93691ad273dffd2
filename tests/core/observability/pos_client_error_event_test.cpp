#include "core/observability/pos_client_error_event.h"
#include "core/observability/pos_client_error_reporting.h"
#include "core/observability/pos_client_error_reporting_bridge.h"

#include "core/common/pos_exception.h"
#include "support/wait_for_result.h"

#include <gtest/gtest.h>

#include <QtGlobal>

using namespace norvek::core;
using namespace std::chrono;

namespace {

const IsoInstant kAt{sys_days{2026y / March / 1} + 9h + 15min + 2s + 118ms};

nlohmann::json eventJson() {
    return {{"contractVersion", 1},
            {"eventId", std::string(64, 'a')},
            {"signal", "platform_error"},
            {"errorType", "norvek.core.FormatError"},
            {"releaseVersion", "1.3.0"},
            {"environment", "production"},
            {"occurredAt", "2026-03-01T09:15:02.118Z"}};
}

class CustomFailure : public std::runtime_error {
public:
    CustomFailure() : std::runtime_error("secret business data") {}
};

}  // namespace

TEST(PosClientErrorEvent, RoundTripsItsContractInOrder) {
    const auto event = PosClientErrorEvent::fromJson(eventJson());
    EXPECT_EQ(event.occurredAt, kAt);
    EXPECT_EQ(event.toJson().dump(),
              R"({"contractVersion":1,"eventId":")" + std::string(64, 'a') +
                  R"(","signal":"platform_error","errorType":"norvek.core.FormatError","releaseVersion":"1.3.0",)"
                  R"("environment":"production","occurredAt":"2026-03-01T09:15:02.118Z"})");
    auto offset = eventJson();
    offset["occurredAt"] = "2026-03-01T11:15:02.118250+02:00";
    EXPECT_EQ(PosClientErrorEvent::fromJson(offset).toJson()["occurredAt"], "2026-03-01T09:15:02.118250Z");
}

TEST(PosClientErrorEvent, ReadsOnlyTheExactContract) {
    auto with = [](const char* name, nlohmann::json value) {
        auto j = eventJson();
        if (value.is_discarded())
            j.erase(name);
        else
            j[name] = std::move(value);
        return j;
    };
    const nlohmann::json drop(nlohmann::json::value_t::discarded);
    struct Case {
        const char* name;
        nlohmann::json json;
    } cases[] = {
        {"eighth key", with("message", "boom")},
        {"key missing", with("environment", drop)},
        {"contract 2", with("contractVersion", 2)},
        {"upper-case id", with("eventId", std::string(64, 'A'))},
        {"short id", with("eventId", std::string(63, 'a'))},
        {"unknown signal", with("signal", "network_error")},
        {"type with digit first", with("errorType", "9Lives")},
        {"release 1.3", with("releaseVersion", "1.3")},
        {"release 1.2.3- without suffix", with("releaseVersion", "1.2.3-")},
        {"release suffix of 49", with("releaseVersion", "1.2.3-" + std::string(49, 'a'))},
        {"release of 100,000 digits and two parts", with("releaseVersion", std::string(100'000, '1') + ".2")},
        {"type of 81", with("errorType", "E" + std::string(80, 'x'))},
        {"type of 100,000", with("errorType", std::string(100'000, 'x'))},
        {"environment staging", with("environment", "staging")},
        {"time unreadable", with("occurredAt", "later")},
        {"time not text", with("occurredAt", 5)},
        {"not an object", nlohmann::json::array()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            PosClientErrorEvent::fromJson(c.json);
            ADD_FAILURE() << "accepted";
        } catch (const FormatError& e) {
            EXPECT_STREQ(e.what(), "POS client error event is invalid.");
        }
    }
    EXPECT_NO_THROW(PosClientErrorEvent::fromJson(with("signal", "unclassified_error")));
    for (const std::string& release : {std::string("unversioned"), std::string("10.20.30"), std::string("1.2.3-beta.1"),
                                       std::string("1.2.3-rc-2"), std::string(100'000, '1') + ".2.3"}) {
        SCOPED_TRACE(release.substr(0, 20));
        EXPECT_NO_THROW(PosClientErrorEvent::fromJson(with("releaseVersion", release)));
    }
    EXPECT_NO_THROW(PosClientErrorEvent::fromJson(with("releaseVersion", "1.2.3-" + std::string(48, 'a'))));
    EXPECT_NO_THROW(PosClientErrorEvent::fromJson(with("errorType", "$E" + std::string(78, '.'))));
}

TEST(PosClientErrorReporting, ClassifiesWithFallbacks) {
    struct Case {
        const char* name;
        const char* signal;
        std::string type;
        const char* release;
        const char* env;
        const char* wantSignal;
        std::string wantType;
        const char* wantRelease;
        const char* wantEnv;
    } cases[] = {
        {"as given", "platform_error", "norvek.core.FormatError", "1.3.0-rc.1", "beta", "platform_error",
         "norvek.core.FormatError", "1.3.0-rc.1", "beta"},
        {"unknown signal", "network_error", "E", "1.3.0", "production", "unclassified_error", "E", "1.3.0",
         "production"},
        {"framework", kPosFrameworkErrorSignal, "E", "1.3.0", "production", kPosFrameworkErrorSignal, "E", "1.3.0",
         "production"},
        {"type of 81", "platform_error", std::string(81, 'x'), "1.3.0", "production", "platform_error",
         "UnclassifiedError", "1.3.0", "production"},
        {"type of 80", "platform_error", std::string(80, 'x'), "1.3.0", "production", "platform_error",
         std::string(80, 'x'), "1.3.0", "production"},
        {"type with digit first", "platform_error", "1Error", "1.3.0", "production", "platform_error",
         "UnclassifiedError", "1.3.0", "production"},
        {"short release", "platform_error", "E", "1.3", "production", "platform_error", "E", "unversioned",
         "production"},
        {"release with letter", "platform_error", "E", "v1.3.0", "production", "platform_error", "E", "unversioned",
         "production"},
        {"suffix of 49", "platform_error", "E", ("1.3.0-" + std::string(49, 'a')).c_str(), "production",
         "platform_error", "E", "unversioned", "production"},
        {"staging", "platform_error", "E", "1.3.0", "staging", "platform_error", "E", "1.3.0", "development"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto event = classifyPosClientError(c.signal, c.type, c.release, c.env, kAt);
        EXPECT_EQ(event.signal, c.wantSignal);
        EXPECT_EQ(event.errorType, c.wantType);
        EXPECT_EQ(event.releaseVersion, c.wantRelease);
        EXPECT_EQ(event.environment, c.wantEnv);
        EXPECT_EQ(event.contractVersion, 1);
        EXPECT_NO_THROW(PosClientErrorEvent::fromJson(event.toJson()));
    }
}

TEST(PosClientErrorReporting, EventIdsAreFreshEvenInTheSameMicrosecond) {
    const auto a = posClientErrorEventId(kAt);
    const auto b = posClientErrorEventId(kAt);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.size(), 64u);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(posClientErrorTypeName(typeid(FormatError)), "norvek.core.FormatError");
}

namespace {
QStringList capturedLines;
void capture(QtMsgType, const QMessageLogContext&, const QString& message) { capturedLines << message; }
}  // namespace

TEST(PosClientErrorReporting, ReportsTheTypeNeverTheMessageAndWritesADiagnosticLine) {
    capturedLines.clear();
    const auto previous = qInstallMessageHandler(capture);
    std::vector<PosClientErrorEvent> received;
    {
        // Without a reporter the line is still written and nothing fails.
        ASSERT_FALSE(PosClientErrorReportingBridge::hasReporter());
        reportPosClientError("platform_error", CustomFailure());
        const auto installed =
            PosClientErrorReportingBridge::install([&](PosClientErrorEvent event) -> QCoro::Task<void> {
                received.push_back(event);
                throw std::runtime_error("delivery failed");
                co_return;
            });
        reportPosClientError("order_identity_allocation_error", std::make_exception_ptr(CustomFailure()));
        reportPosClientError("whatever", std::make_exception_ptr(42));
        PosClientErrorReportingBridge::clearIfInstalled(installed);
        EXPECT_FALSE(PosClientErrorReportingBridge::hasReporter());
    }
    qInstallMessageHandler(previous);
    ASSERT_EQ(capturedLines.size(), 3);
    EXPECT_TRUE(capturedLines[0].startsWith("POS_CLIENT_ERROR signal=platform_error errorType=CustomFailure release="));
    for (const auto& line : capturedLines) EXPECT_FALSE(line.contains("secret"));
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].signal, "order_identity_allocation_error");
    EXPECT_EQ(received[0].errorType, "CustomFailure");
    EXPECT_EQ(received[1].signal, "unclassified_error");
    EXPECT_EQ(received[1].errorType, "UnclassifiedError");
}

TEST(PosClientErrorReportingBridge, ClearsOnlyItsOwnReporter) {
    const auto first =
        PosClientErrorReportingBridge::install([](PosClientErrorEvent) -> QCoro::Task<void> { co_return; });
    const auto second =
        PosClientErrorReportingBridge::install([](PosClientErrorEvent) -> QCoro::Task<void> { co_return; });
    PosClientErrorReportingBridge::clearIfInstalled(first);
    EXPECT_TRUE(PosClientErrorReportingBridge::hasReporter());
    PosClientErrorReportingBridge::clearIfInstalled(second);
    EXPECT_FALSE(PosClientErrorReportingBridge::hasReporter());
}
