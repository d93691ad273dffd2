#include "shared/design_system/dialogs/pos_adaptive_modal_state.h"
#include "shared/support/qml_harness.h"
#include "shared/toolkit/route_navigator.h"

#include <gtest/gtest.h>

#include <QQuickItem>

using namespace norvek;
using norvek::testing::QmlHarness;

namespace {

const QByteArray kScreen = R"(
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem
RouteNavigator {
    id: nav
    objectName: "nav"
    anchors.fill: parent
    property bool paneOpen: false
    property int closedFromInside: 0
    initialPage: Component {
        PosAdaptiveModal {
            objectName: "pane"
            open: nav.paneOpen
            closedAction: () => { nav.closedFromInside += 1; nav.paneOpen = false }
            modalBuilder: Component { Rectangle { objectName: "pane-content"; color: "white" } }
        }
    }
}
)";

}  // namespace

TEST(PosAdaptiveModal, OnANarrowScreenTheOpenPaneIsADialogRouteItOwns) {
    struct Case {
        int screenWidth;
        bool routed;
    } cases[] = {{600, true}, {1280, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenWidth);
        QmlHarness h;
        auto* nav = qobject_cast<toolkit::RouteNavigator*>(h.load(kScreen, {c.screenWidth, 720}));
        ASSERT_NE(nav, nullptr) << h.errors().toStdString();
        nav->setProperty("paneOpen", true);
        h.settle();
        EXPECT_EQ(nav->depth(), c.routed ? 2 : 1);
        EXPECT_EQ(h.find("pane")->property("presentedAsModal").toBool(), c.routed);
        nav->setProperty("paneOpen", false);
        h.settle();
        EXPECT_EQ(nav->depth(), 1) << "closing the pane removes its route";
        EXPECT_EQ(nav->property("closedFromInside").toInt(), 0);
    }
}

TEST(PosAdaptiveModal, BackOnTheRouteTellsThePane) {
    QmlHarness h;
    auto* nav = qobject_cast<toolkit::RouteNavigator*>(h.load(kScreen, {600, 720}));
    ASSERT_NE(nav, nullptr) << h.errors().toStdString();
    nav->setProperty("paneOpen", true);
    h.settle();
    ASSERT_EQ(nav->depth(), 2);
    nav->pop();
    h.settle();
    EXPECT_EQ(nav->property("closedFromInside").toInt(), 1);
    EXPECT_FALSE(nav->property("paneOpen").toBool());
    EXPECT_EQ(nav->depth(), 1);
}
