#include "shared/design_system/markers/pos_modal_table_region.h"
#include "shared/support/qml_harness.h"

#include <gtest/gtest.h>

using namespace norvek::ds;
using norvek::testing::QmlHarness;

namespace {

// A 400 px dialog body with 22 px side insets: a table region over a plain row, then a
// spacer. Each tappable part counts its taps.
const QByteArray kBody = R"(
import QtQuick
import Norvek.DesignSystem
Item {
    property int tableTaps: 0
    property int rowTaps: 0
    PosModalBody {
        objectName: "body"
        width: 400
        height: 300
        leftPadding: 22
        rightPadding: 22
        topPadding: 0
        bottomPadding: 0
        Column {
            objectName: "column"
            PosModalTableRegion {
                objectName: "region"
                width: parent.width
                dividerColor: "#FFFF0000"
                Rectangle {
                    objectName: "table"
                    implicitHeight: 100
                    color: "#FFEEEEEE"
                    MouseArea { anchors.fill: parent; onClicked: root.tableTaps++ }
                }
            }
            Rectangle {
                objectName: "after"
                width: parent.width
                height: 40
                MouseArea { anchors.fill: parent; onClicked: root.rowTaps++ }
            }
            Item { objectName: "spacer"; width: 1; height: 20 }
        }
    }
    id: root
}
)";

// Lets the scene lay out and draw one frame, as after a real change on screen.
void frame(QmlHarness& h) {
    h.settle();
    h.window()->grabWindow();
    h.settle();
}

}  // namespace

TEST(PosModalTableRegion, BleedsIntoTheBodyInsetsOnlyWhenItSpansTheContentWidth) {
    QmlHarness h;
    ASSERT_TRUE(h.load(kBody)) << h.errors().toStdString();
    frame(h);
    auto* region = h.find<PosModalTableRegion>("region");
    QQuickItem* table = h.find("table");
    EXPECT_EQ(region->width(), 356) << "the region keeps the content width";
    EXPECT_EQ(table->width(), 400) << "its child runs 44 px wider";
    EXPECT_EQ(table->x(), -22);
    EXPECT_EQ(region->height(), 100);

    struct Case {
        const char* name;
        const char* qml;
    } cases[] = {
        {"narrower than the content", R"(
import QtQuick
import Norvek.DesignSystem
PosModalBody { width: 400; height: 200; leftPadding: 22; rightPadding: 22
    Row { PosModalTableRegion { objectName: "region"; width: 200; Rectangle { implicitHeight: 10 } } } })"},
        {"nested in another region", R"(
import QtQuick
import Norvek.DesignSystem
PosModalBody { width: 400; height: 200; leftPadding: 22; rightPadding: 22
    PosModalTableRegion { width: parent.width
        PosModalTableRegion { objectName: "region"; width: parent.width; Rectangle { implicitHeight: 10 } } } })"},
        {"outside any body", R"(
import QtQuick
import Norvek.DesignSystem
Item { width: 400; PosModalTableRegion { objectName: "region"; width: 400; Rectangle { implicitHeight: 10 } } })"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QmlHarness other;
        ASSERT_TRUE(other.load(c.qml)) << other.errors().toStdString();
        frame(other);
        auto* r = other.find<PosModalTableRegion>("region");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->bleedLeft(), 0);
        EXPECT_EQ(r->bleedRight(), 0);
    }
}

TEST(PosModalTableRegion, TapsInTheBodyInsetStripReachOnlyATableRegion) {
    QmlHarness h;
    ASSERT_TRUE(h.load(kBody)) << h.errors().toStdString();
    frame(h);
    // Left strip level with the table, right strip too, then level with the plain row.
    h.tapAt({10, 50});
    h.tapAt({392, 50});
    EXPECT_EQ(h.root()->property("tableTaps").toInt(), 2);
    h.tapAt({10, 120});
    EXPECT_EQ(h.root()->property("rowTaps").toInt(), 0) << "beside a plain component the strip takes no tap";
    h.tapAt({200, 120});
    EXPECT_EQ(h.root()->property("rowTaps").toInt(), 1);

    // A region that is not on stage receives nothing.
    h.find("region")->setVisible(false);
    frame(h);
    h.tapAt({10, 50});
    EXPECT_EQ(h.root()->property("tableTaps").toInt(), 2);
}

TEST(PosModalTableRegion, DrawsTheHairlineOnlyWhileContentFollows) {
    QmlHarness h;
    ASSERT_TRUE(h.load(kBody)) << h.errors().toStdString();
    frame(h);
    auto* region = h.find<PosModalTableRegion>("region");
    EXPECT_TRUE(region->dividerShown());
    const QImage picture = h.window()->grabWindow();
    EXPECT_EQ(picture.pixelColor(5, 99), QColor(0xFF, 0, 0)) << "over the table's last row, across the full width";

    h.find("after")->setHeight(0);
    frame(h);
    EXPECT_FALSE(region->dividerShown()) << "zero-height components and spacers do not count";
    h.find("after")->setHeight(40);
    h.find("after")->setVisible(false);
    frame(h);
    EXPECT_FALSE(region->dividerShown());
    h.find("after")->setVisible(true);
    region->setDividerColor(QColor());
    frame(h);
    EXPECT_FALSE(region->dividerShown()) << "no colour, no line";
}
