#include "features/shell/application/shell_sidebar_controller.h"

#include "features/shell/application/shell_notification_controller.h"

#include <gtest/gtest.h>

#include <optional>

using norvek::shell::ShellNotificationController;
using norvek::shell::ShellSidebarController;

TEST(ShellSidebarController, TablesAndBookingsTakeTheLargerCountOthersTheStoredOne) {
    ShellNotificationController notifications;
    notifications.setNotifications({
        {.id = "n1", .destination = "Tables", .recordIds = {"t1", "t2", "t3"}, .attention = true},
        {.id = "n2", .destination = "Bookings", .recordIds = {"b1"}, .attention = true},
        {.id = "n3", .destination = "Orders", .recordIds = {"o1"}, .attention = true},
        {.id = "n4", .destination = "Cash-up", .recordIds = {"c1"}, .attention = true},
    });
    struct Case {
        const char* destination;
        std::optional<int> stored;
        bool withNotifications;
        int expected;
    } cases[] = {
        {"Tables", 2, true, 3},
        {"Tables", 5, true, 5},
        {"Tables", std::nullopt, true, 3},
        {"Tables", 2, false, 2},
        {"Bookings", 0, true, 1},
        {"Bookings", std::nullopt, false, 0},
        {"Orders", 0, true, 0},
        {"Orders", std::nullopt, true, 1},
        {"End actions", std::nullopt, true, 1},  // through the frame's notification rule
        {"End actions", 4, true, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.destination << " stored " << c.stored.value_or(-1));
        ShellSidebarController sidebar;
        sidebar.setOwnAttentionCount(c.destination, c.stored);
        EXPECT_EQ(sidebar.navigationAttentionCountFor(c.destination, c.withNotifications ? &notifications : nullptr),
                  c.expected);
    }
}

TEST(ShellSidebarController, DesignSystemCallsReachTheFrameRule) {
    ShellNotificationController notifications;
    notifications.setNotifications(
        {{.id = "n1", .destination = "Tables", .recordIds = {"t1", "t2"}, .attention = true}});
    ShellSidebarController shell;
    shell.setOwnAttentionCount("Tables", 1);
    // Components hold the base type and QML calls through the meta-object.
    norvek::ds::PosSidebarController* seen = &shell;
    int count = -1;
    ASSERT_TRUE(QMetaObject::invokeMethod(seen, "navigationAttentionCountFor", Q_RETURN_ARG(int, count),
                                          Q_ARG(QString, QStringLiteral("Tables")),
                                          Q_ARG(norvek::ds::PosNotificationController*, &notifications)));
    EXPECT_EQ(count, 2);
}
