#include "shared/support/qml_harness.h"

#include <gtest/gtest.h>

using norvek::testing::QmlHarness;

namespace {

const QByteArray kScaledScreen = R"(
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem
PosInterfaceScale {
    anchors.fill: parent
    factor: 0.75
    Item {
        objectName: "page"
        anchors.fill: parent
        property real seenWidth: LayoutMetrics.screenWidth
        property real seenHeight: LayoutMetrics.screenHeight
        property int taps: 0
        MouseArea {
            objectName: "corner-button"
            x: 1600; y: 900; width: 100; height: 50
            onClicked: parent.taps += 1
        }
    }
}
)";

}  // namespace

TEST(PosInterfaceScale, LaysOutTheScaledLogicalScreen) {
    QmlHarness harness;
    ASSERT_TRUE(harness.load(kScaledScreen, {1280, 720})) << harness.errors().toStdString();
    auto* page = harness.find("page");
    ASSERT_TRUE(page);
    EXPECT_NEAR(page->property("seenWidth").toDouble(), 1706.67, 0.01);
    EXPECT_NEAR(page->property("seenHeight").toDouble(), 960, 0.01);
    EXPECT_NEAR(page->width(), 1706.67, 0.01);
}

TEST(PosInterfaceScale, TapsMapThroughTheScale) {
    QmlHarness harness;
    ASSERT_TRUE(harness.load(kScaledScreen, {1280, 720})) << harness.errors().toStdString();
    auto* page = harness.find("page");
    // The button at logical (1650, 925) sits at (1237.5, 693.75) in the window.
    harness.tapAt({1237, 693});
    EXPECT_EQ(page->property("taps").toInt(), 1);
    harness.tapAt({1190, 670});  // logical (1586, 893): just outside the button
    EXPECT_EQ(page->property("taps").toInt(), 1);
}

TEST(PosInterfaceScale, FollowsTheInterfaceSizeWidths) {
    struct Case {
        double factor;
        QSize window;
        double width;
        double height;
    } cases[] = {
        {0.65, {1920, 1080}, 2953.85, 1661.54},
        {1.0, {1280, 720}, 1280, 720},
        {0.85, {1000, 600}, 1176.47, 705.88},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        QmlHarness harness;
        QByteArray qml = kScaledScreen;
        qml.replace("factor: 0.75", "factor: " + QByteArray::number(c.factor));
        ASSERT_TRUE(harness.load(qml, c.window)) << harness.errors().toStdString();
        auto* page = harness.find("page");
        EXPECT_NEAR(page->property("seenWidth").toDouble(), c.width, 0.01);
        EXPECT_NEAR(page->property("seenHeight").toDouble(), c.height, 0.01);
    }
}
