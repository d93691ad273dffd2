#include "features/shell/application/shell_notification_controller.h"

#include <gtest/gtest.h>

using norvek::ds::DeviceNotification;
using norvek::shell::ShellNotificationController;

TEST(ShellNotificationController, EndActionsSumsCashUpAndDayEnd) {
    ShellNotificationController notifications;
    notifications.setNotifications({
        {.id = "n1", .destination = "Cash-up", .recordIds = {"r1"}, .attention = true},
        {.id = "n2", .destination = "Day end", .recordIds = {"r1", "r2"}, .attention = true},
        {.id = "n3", .destination = "Day end", .recordIds = {"r3"}, .attention = true, .seen = true},
        {.id = "n4", .destination = "End actions", .recordIds = {"r4"}, .attention = true},
        {.id = "n5", .destination = "Orders", .recordIds = {"o1", "o2"}, .attention = true},
    });
    struct Case {
        const char* destination;
        int count;
    } cases[] = {
        {"End actions", 3},  // r1 under both counts twice; a notice filed under the name itself is not one of them
        {"Cash-up", 1},
        {"Day end", 2},
        {"Orders", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.destination);
        EXPECT_EQ(notifications.attentionCountForDestination(c.destination), c.count);
    }
}

TEST(ShellNotificationController, DesignSystemCallsReachTheFrameRule) {
    ShellNotificationController shell;
    shell.setNotifications({{.id = "n1", .destination = "Cash-up", .attention = true},
                            {.id = "n2", .destination = "Day end", .attention = true}});
    // Components hold the base type and QML calls through the meta-object.
    norvek::ds::PosNotificationController* seen = &shell;
    int count = -1;
    ASSERT_TRUE(QMetaObject::invokeMethod(seen, "attentionCountForDestination", Q_RETURN_ARG(int, count),
                                          Q_ARG(QString, QStringLiteral("End actions"))));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(seen->attentionCountForDestination("End actions"), 2);
}
