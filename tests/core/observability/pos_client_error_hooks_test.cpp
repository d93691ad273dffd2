#include "core/observability/pos_client_error_hooks.h"

#include "core/observability/pos_client_error_reporting_bridge.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>

using namespace norvek::core;

namespace {
Q_LOGGING_CATEGORY(qmlCategory, "qml")
Q_LOGGING_CATEGORY(otherCategory, "norvek.test")

class StaleOrder : public std::runtime_error {
public:
    StaleOrder() : std::runtime_error("order 42 of customer X") {}
};

QCoro::Task<void> failingLater() {
    throw StaleOrder();
    co_return;
}
}  // namespace

TEST(PosClientErrorHooks, FrameworkWarningsAndUnawaitedFailuresBecomeEvents) {
    std::vector<PosClientErrorEvent> received;
    const auto installed = PosClientErrorReportingBridge::install([&](PosClientErrorEvent e) -> QCoro::Task<void> {
        received.push_back(e);
        co_return;
    });
    installPosClientErrorHooks();
    installPosClientErrorHooks();
    qCWarning(qmlCategory) << "TypeError: Cannot read property of undefined";
    qCWarning(otherCategory) << "not a framework failure";
    qCDebug(qmlCategory) << "debug output is no failure";
    runReportingFailures(failingLater());
    PosClientErrorReportingBridge::clearIfInstalled(installed);

    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].signal, kPosFrameworkErrorSignal);
    EXPECT_EQ(received[0].errorType, "QQmlError");
    EXPECT_EQ(received[1].signal, "platform_error");
    EXPECT_EQ(received[1].errorType, "StaleOrder");
}
