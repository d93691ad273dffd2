#include "shared/design_system/attention/pos_attention_identity_state.h"
#include "shared/design_system/attention/pos_status_tag_rules.h"
#include "shared/support/qml_harness.h"
#include "shared/toolkit/route_navigator.h"

#include <gtest/gtest.h>

using namespace norvek::ds;
using norvek::testing::QmlHarness;

namespace {

DeviceNotification notice(QString id, QString title, QString body, QStringList records) {
    DeviceNotification n;
    n.id = std::move(id);
    n.title = std::move(title);
    n.body = std::move(body);
    n.recordIds = std::move(records);
    n.attention = true;
    return n;
}

}  // namespace

TEST(PosAttentionCountBadge, ShowsUpTo99AndAnnouncesTheFullCount) {
    struct Case {
        int count;
        bool shown;
        const char* text;
        const char* label;
    } cases[] = {
        {0, false, "", "0 items need attention"},    {-3, false, "", "-3 items need attention"},
        {99, true, "99", "99 items need attention"}, {100, true, "99+", "100 items need attention"},
        {1, true, "1", "1 items need attention"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(PosStatusTagRules::badgeShown(c.count), c.shown);
        EXPECT_EQ(PosStatusTagRules::badgeText(c.count), c.text);
        EXPECT_EQ(PosStatusTagRules::attentionLabel(c.count), c.label);
    }
}

TEST(PosStatusTag, LabelsAndTonesByMeaning) {
    struct Case {
        const char* status;
        const char* label;
        const char* tone;
    } cases[] = {
        {"partially_paid", "Partially paid", "warning"},
        {"needs_attention", "Needs attention", "warning"},
        {"held_locally", "Held locally", "neutral"},
        {"Online", "Online", "accent"},
        {"paid", "Paid", "paid"},
        {"   ", "—", "neutral"},
        {"refunded", "Refunded", "neutral"},
        {"PENDING_APPROVAL", "Pending approval", "warning"},
        {"  Failed--sync ", "Failed sync", "neutral"},
        {"unpaid", "Unpaid", "unpaid"},
        {"reconciled", "Reconciled", "success"},
        {"BLOCKED", "Blocked", "danger"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(posEnumLabel(c.status), QString::fromUtf8(c.label));
        EXPECT_EQ(PosStatusTagRules::tone(c.status), c.tone);
    }
    EXPECT_TRUE(PosStatusTagRules::outlined("paid"));
    EXPECT_FALSE(PosStatusTagRules::outlined("success"));
    EXPECT_EQ(PosStatusTagRules::toneText("warning", false), QColor(0xFFC66A16));
    EXPECT_EQ(PosStatusTagRules::toneFill("danger", true), QColor(0xFF351F27));
    EXPECT_EQ(PosStatusTagRules::over(QColor(0xFF000000), 0.5, QColor(0xFFFFFFFF)).red(), 128);
}

TEST(PosAttentionIdentity, GathersReasonsAndSummary) {
    PosNotificationController controller;
    controller.setNotifications(
        {notice("n1", "Late order", "Waiting 20 min", {"o1"}), notice("n2", "Late order", "Waiting 20 min", {"o1"}),
         notice("n3", "Late order", "Kitchen slow", {"o1"}), notice("n4", "Other", "Not ours", {"o9"})});
    struct Case {
        const char* name;
        bool hasProblem;
        QString problem;
        bool include;
        QStringList reasons;
        QString summary;
    } cases[] = {
        {"nothing", false, {}, false, {}, "Needs attention"},
        {"notices only", false, {}, true, {"Late order\nWaiting 20 min", "Late order\nKitchen slow"}, "Late order"},
        {"problem without text",
         true,
         {},
         true,
         {"Needs attention", "Late order\nWaiting 20 min", "Late order\nKitchen slow"},
         "Late order"},
        {"own problem", true, "Price missing", false, {"Price missing"}, "Price missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PosAttentionIdentityState state;
        state.setController(&controller);
        state.setAttentionIds({"o1"});
        state.setHasProblem(c.hasProblem);
        state.setProblem(c.problem);
        state.setIncludeNotifications(c.include);
        EXPECT_EQ(state.reasons(), c.reasons);
        EXPECT_EQ(state.shown(), !c.reasons.isEmpty());
        EXPECT_EQ(state.summary(), c.summary);
        EXPECT_EQ(state.accessibleLabel(), c.summary);
        state.setName("Order 12");
        EXPECT_EQ(state.accessibleLabel(), "Attention for Order 12");
    }
}

namespace {

const QByteArray kStage = R"(
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem
Item {
    property int reviewedCount: 0
    RouteNavigator {
        objectName: "nav"
        anchors.fill: parent
        initialPage: Component {
            Rectangle {
                color: "#F2F2F7"
                PosNotificationScope {
                    objectName: "scope"
                    anchors.fill: parent
                    PosAttentionIdentity {
                        objectName: "identity"
                        x: 40; y: 40; width: 300; height: 24
                        attentionIds: ["o1"]
                        includeNotifications: true
                        dotKey: "order-dot"
                        onReviewed: reviewedCount++
                        Text { text: "Order 1001" }
                    }
                }
            }
        }
    }
}
)";

}  // namespace

TEST(PosAttentionIdentityScreen, ANoticeReadWhileTheReasonsAreOpenClosesThemWithoutReview) {
    QmlHarness h;
    ASSERT_TRUE(h.load(kStage, {800, 600})) << h.errors().toStdString();
    PosNotificationController controller;
    controller.setNotifications({notice("n1", "Late order", "Waiting 20 min", {"o1"})});
    h.find<PosNotificationScope>("scope")->setController(&controller);
    h.settle();
    auto* nav = h.find<norvek::toolkit::RouteNavigator>("nav");
    ASSERT_TRUE(QmlHarness::findVisible(h.window()->contentItem(), "order-dot"));

    // Read unchanged: closing the dialog counts as reviewed.
    h.tap(QmlHarness::findVisible(h.window()->contentItem(), "attention-dot-area"));
    h.settle();
    ASSERT_EQ(nav->depth(), 2);
    h.tap(QmlHarness::findVisible(h.window()->contentItem(), "attention-reasons-close"));
    h.settle();
    EXPECT_EQ(nav->depth(), 1);
    EXPECT_EQ(h.root()->property("reviewedCount").toInt(), 1);

    // The notice is read elsewhere while the dialog is open: it closes, nothing reviewed.
    h.tap(QmlHarness::findVisible(h.window()->contentItem(), "attention-dot-area"));
    h.settle();
    ASSERT_EQ(nav->depth(), 2);
    auto seen = controller.notifications();
    seen[0].seen = true;
    controller.setNotifications(seen);
    h.settle();
    EXPECT_EQ(nav->depth(), 1);
    EXPECT_EQ(h.root()->property("reviewedCount").toInt(), 1);
    EXPECT_FALSE(QmlHarness::findVisible(h.window()->contentItem(), "order-dot"));
    h.find<PosNotificationScope>("scope")->setController(nullptr);
}
