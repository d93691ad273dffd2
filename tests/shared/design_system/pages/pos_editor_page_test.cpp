#include "shared/support/qml_harness.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using norvek::testing::QmlHarness;

namespace {

QByteArray editorPage(int width, bool rail) {
    QByteArray qml = R"(
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem
Item {
    width: WIDTH; height: 700
    PosEditorPage {
        objectName: "editor"
        anchors.fill: parent
        title: "Flat white"
        actions: [
            Rectangle {
                objectName: "save-action"
                property bool busy: false
                implicitWidth: 140; implicitHeight: 44
                color: busy ? "grey" : "blue"
            }
        ]
        RAIL
        Rectangle { width: parent ? parent.width : 0; height: 2400; color: "#EEEEEE" }
    }
}
)";
    qml.replace("WIDTH", QByteArray::number(width));
    qml.replace(
        "RAIL",
        rail ? "rail: [ Rectangle { width: parent ? parent.width : 0; height: 300; color: \"#DDDDDD\" } ]" : "");
    return qml;
}

void frames(QmlHarness& h) {
    for (int i = 0; i < 3; ++i) {
        h.settle();
        h.window()->grabWindow();
    }
    h.settle();
}

}  // namespace

TEST(PosEditorPageScreen, ActionsMoveAsOneItemThatKeepsItsState) {
    struct Case {
        int width;
        const char* placement;
        const char* slot;
    } cases[] = {
        {1100, "rail", "editor-rail-actions"},
        {950, "bottom", ""},
        {800, "bottom", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        QmlHarness h;
        ASSERT_TRUE(h.load(editorPage(c.width, true), {c.width, 700})) << h.errors().toStdString();
        frames(h);
        QQuickItem* editor = h.find("editor");
        QQuickItem* action = h.find("save-action");
        ASSERT_TRUE(editor && action);
        EXPECT_EQ(editor->property("placement").toString(), "header");
        action->setProperty("busy", true);

        editor->property("scrollView").value<QQuickItem*>()->setProperty("contentY", 600);
        frames(h);
        EXPECT_EQ(editor->property("placement").toString(), c.placement);
        EXPECT_EQ(h.find("save-action"), action) << "the same item, moved";
        EXPECT_TRUE(action->property("busy").toBool());
        if (*c.slot) {
            EXPECT_EQ(action->parentItem()->parentItem()->parentItem()->objectName(), c.slot);
        }
        EXPECT_EQ(editor->property("compactActions").toBool(), c.width < 900);

        editor->property("scrollView").value<QQuickItem*>()->setProperty("contentY", 0);
        frames(h);
        EXPECT_EQ(editor->property("placement").toString(), "header");
        EXPECT_TRUE(action->property("busy").toBool());
    }
}

TEST(PosEditorPageScreen, TheRailSticksUnderTheViewportTop) {
    QmlHarness h;
    ASSERT_TRUE(h.load(editorPage(1100, true), {1100, 700})) << h.errors().toStdString();
    frames(h);
    QQuickItem* editor = h.find("editor");
    QQuickItem* rail = h.find("editor-rail");
    ASSERT_TRUE(editor && rail);
    EXPECT_EQ(rail->width(), 320);
    EXPECT_EQ(editor->property("railY").toDouble(), 0);
    auto* scroller = editor->property("scrollView").value<QQuickItem*>();
    scroller->setProperty("contentY", 800);
    frames(h);
    const double top = rail->mapToItem(scroller, QPointF(0, 0)).y();
    EXPECT_NEAR(top, 12, 0.5) << "12 px under the viewport's top";
    EXPECT_EQ(rail->y(), 0) << "moved by painting, not by layout";
}
