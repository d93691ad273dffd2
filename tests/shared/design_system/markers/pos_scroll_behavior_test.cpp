#include "shared/design_system/markers/pos_scroll_behavior.h"
#include "shared/support/qml_harness.h"

#include <gtest/gtest.h>

using namespace norvek::ds;
using norvek::testing::QmlHarness;

TEST(PosScrollBehavior, OnlyVerticalViewsOnDesktopsGetAScrollbar) {
    struct Case {
        bool vertical;
        const char* platform;
        bool scrollbar;
    } cases[] = {
        {true, "linux", true},    {true, "macos", true}, {true, "windows", true}, {true, "android", false},
        {true, "fuchsia", false}, {true, "ios", false},  {false, "linux", false}, {false, "windows", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + (c.vertical ? " vertical" : " horizontal"));
        EXPECT_EQ(PosScrollBehavior::decidesScrollbar(c.vertical, c.platform), c.scrollbar);
    }
}

TEST(PosScrollBehavior, AutomaticScrollbarsFollowTheInstalledBehaviour) {
    QmlHarness h;
    ASSERT_TRUE(h.load(R"(
import QtQuick
import Norvek.DesignSystem
Item {
    // Long content in a short view, three times: under a desktop behaviour, a mobile one and none.
    component Long: Item {
        id: view
        property alias bar: bar
        width: 300
        height: 100
        Flickable { id: flick; anchors.fill: parent; contentHeight: 500 }
        PosScrollbar { id: bar; flickable: flick; automatic: true }
    }
    PosScrollBehavior {
        objectName: "desktop"
        platform: "linux"
        Long { objectName: "under-desktop" }
        PosModalScrollView {
            objectName: "modal"
            width: 300
            height: 100
            child: Column {
                width: 300
                Long { objectName: "inside-modal" }
                Rectangle { width: 300; height: 400 }
            }
        }
    }
    PosScrollBehavior { platform: "android"; Long { objectName: "under-mobile" } }
    Long { objectName: "bare" }
}
)")) << h.errors().toStdString();
    h.settle();
    auto barShown = [&](const char* view) { return h.find(view)->property("bar").value<QQuickItem*>()->isVisible(); };
    EXPECT_TRUE(barShown("under-desktop"));
    EXPECT_FALSE(barShown("under-mobile"));
    EXPECT_FALSE(barShown("bare")) << "the platform default adds none";
    EXPECT_TRUE(barShown("inside-modal")) << "content of a dialog body scrolls under the inherited behaviour";
    EXPECT_TRUE(h.find("pos-modal-scrollbar")->isVisible()) << "the dialog body shows its own scrollbar";

    // The dialog body's own view is not given a second, automatic one.
    QQuickItem* flick = h.find("modal")->property("flickable").value<QQuickItem*>();
    EXPECT_FALSE(PosScrollBehavior::scrollbarFor(flick, true));

    h.find<PosScrollBehavior>("desktop")->setPlatform("ios");
    h.settle();
    EXPECT_FALSE(barShown("under-desktop"));
    EXPECT_FALSE(barShown("inside-modal"));
}
