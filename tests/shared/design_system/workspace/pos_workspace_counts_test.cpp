#include "shared/design_system/workspace/pos_notification_controller.h"
#include "shared/design_system/workspace/pos_sidebar_controller.h"

#include <gtest/gtest.h>

using namespace norvek::ds;

namespace {

DeviceNotification note(QString id, QString destination, QStringList records, bool attention = true,
                        bool seen = false) {
    DeviceNotification n;
    n.id = id;
    n.destination = destination;
    n.recordIds = records;
    n.attention = attention;
    n.seen = seen;
    return n;
}

}  // namespace

TEST(PosNotificationController, CountsDistinctRecordsNeedingAttention) {
    PosNotificationController c;
    c.setNotifications({
        note("n1", "Orders", {"o1", "o2"}),
        note("n2", "Orders", {"o2"}),
        note("n3", "Orders", {"o3"}, true, true),
        note("n4", "Orders", {"o4"}, false),
        note("n5", "Cash-up", {"c1"}),
        note("n6", "Day end", {"d1", "d2"}),
    });
    // No destination stands for others here: that is the application frame's rule.
    struct Case {
        const char* destination;
        int count;
    } cases[] = {
        {"Orders", 2}, {"Cash-up", 1}, {"Day end", 2}, {"End actions", 0}, {"Tables", 0},
    };
    for (const auto& c2 : cases) {
        SCOPED_TRACE(c2.destination);
        EXPECT_EQ(c.attentionCountForDestination(c2.destination), c2.count);
    }
}

TEST(PosNotificationController, FindsAttentionForRecordsOnceInOrder) {
    PosNotificationController c;
    c.setNotifications(
        {note("n1", "Orders", {"o1", "o2"}), note("n2", "Orders", {"o2"}), note("n3", "Orders", {"o3"}, true, true)});
    auto ids = [](const QList<DeviceNotification>& list) {
        QStringList out;
        for (const auto& n : list) out << n.id;
        return out;
    };
    EXPECT_EQ(ids(c.attentionForRecords({"o2", "o1"})), QStringList({"n1", "n2"}));
    EXPECT_EQ(ids(c.attentionForRecords({"product:variant:o2"})), QStringList({"n1", "n2"}));
    EXPECT_TRUE(c.attentionForRecords({"", "o3"}).isEmpty()) << "seen notifications need no attention";
    EXPECT_TRUE(c.attentionForRecords({""}).isEmpty());
    const int builds = c.indexBuilds();
    c.attentionForRecords({"o1"});
    EXPECT_EQ(c.indexBuilds(), builds) << "the index is rebuilt only after a change";
    c.setNotifications({note("n9", "Orders", {"o1"})});
    EXPECT_EQ(ids(c.attentionForRecords({"o1"})), QStringList({"n9"}));
    EXPECT_EQ(c.indexBuilds(), builds + 1);
}

TEST(PosSidebarController, AnOwnCountWinsOverTheNotificationCount) {
    PosNotificationController notifications;
    notifications.setNotifications({note("n1", "Tables", {"t1", "t2", "t3"}), note("n2", "Orders", {"o1"})});
    PosSidebarController sidebar;
    sidebar.setOwnAttentionCount("Tables", 2);
    sidebar.setOwnAttentionCount("Orders", 0);
    EXPECT_EQ(sidebar.navigationAttentionCountFor("Tables", &notifications), 2) << "no destination is merged here";
    EXPECT_EQ(sidebar.navigationAttentionCountFor("Bookings", &notifications), 0);
    EXPECT_EQ(sidebar.navigationAttentionCountFor("Orders", &notifications), 0) << "an own count wins, even 0";
    sidebar.setOwnAttentionCount("Orders", std::nullopt);
    EXPECT_EQ(sidebar.navigationAttentionCountFor("Orders", &notifications), 1);
    EXPECT_EQ(sidebar.navigationAttentionCountFor("Orders", nullptr), 0);
    sidebar.setOwnAttentionCount("Tables", -4);
    EXPECT_EQ(sidebar.ownAttentionCount("Tables"), 0) << "a stored count is never below 0";
}
