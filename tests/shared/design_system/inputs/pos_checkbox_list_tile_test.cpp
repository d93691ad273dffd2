#include "shared/design_system/pos_palette.h"
#include "shared/support/qml_harness.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QQuickItem>

using norvek::testing::QmlHarness;

namespace {

// Taps each tile at its checkbox and at the far end of its row; the calls land in `calls`.
constexpr const char* kTiles = R"(
import QtQuick
import Norvek.DesignSystem
Column {
    property var calls: []
    property bool on: false
    width: 400
    function record(name, v) { calls = calls.concat([name + ":" + v]) }
    PosCheckboxListTile { objectName: "plain"; width: 400; title: "Active"; value: parent.on
        action: (v) => { parent.record("action", v); parent.on = v } }
    PosCheckboxListTile { objectName: "both"; width: 400; title: "Visible online"; subtitle: "Shown on the ordering page"
        action: (v) => parent.record("action", v); nullableAction: (v) => parent.record("nullable", v) }
    PosCheckboxListTile { objectName: "inert"; width: 400; title: "Primary supplier"; value: true }
}
)";

}  // namespace

TEST(PosCheckboxListTile, TapsAnywhereOnTheRowToggleThroughTheCallersAction) {
    QmlHarness harness;
    auto* root = harness.load(kTiles);
    ASSERT_NE(root, nullptr) << harness.errors().toStdString();
    auto* plain = harness.find("plain");
    ASSERT_GE(plain->height(), 44);

    struct Tap {
        const char* name;
        QPointF local;
        bool expectedValue;
    } taps[] = {
        {"on the checkbox", {9, plain->height() / 2}, true},
        {"on the title", {100, plain->height() / 2}, false},
        {"in the empty end of the row", {390, plain->height() / 2}, true},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.name);
        harness.tapAt(plain->mapToScene(t.local));
        EXPECT_EQ(plain->property("value").toBool(), t.expectedValue);
    }
    EXPECT_EQ(root->property("calls").toStringList(), (QStringList{"action:true", "action:false", "action:true"}));
}

TEST(PosCheckboxListTile, WithBothActionsOnlyTheNullableOneIsCalled) {
    QmlHarness harness;
    auto* root = harness.load(kTiles);
    ASSERT_NE(root, nullptr) << harness.errors().toStdString();
    harness.tap(harness.find("both"));
    EXPECT_EQ(root->property("calls").toStringList(), QStringList{"nullable:true"});
}

TEST(PosCheckboxListTile, WithoutAnActionItIsMutedAndIgnoresTaps) {
    QmlHarness harness;
    auto* root = harness.load(kTiles);
    ASSERT_NE(root, nullptr) << harness.errors().toStdString();
    auto* inert = harness.find("inert");
    harness.tap(inert);
    harness.tapAt(inert->mapToScene(QPointF(9, inert->height() / 2)));
    EXPECT_TRUE(inert->property("value").toBool());
    EXPECT_TRUE(root->property("calls").toStringList().isEmpty());
    EXPECT_FALSE(inert->property("interactive").toBool());

    // The title is drawn muted, unlike an enabled tile's.
    auto titleColour = [&](QQuickItem* tile) {
        for (auto* text : tile->findChildren<QQuickItem*>()) {
            if (text->property("text").toString() == tile->property("title").toString())
                return text->property("color").value<QColor>();
        }
        return QColor();
    };
    const QColor muted = titleColour(inert);
    const QColor normal = titleColour(harness.find("plain"));
    ASSERT_TRUE(muted.isValid());
    EXPECT_NE(muted, normal);
    EXPECT_EQ(muted, inert->property("palette").value<norvek::ds::PosPalette>().textMuted());
}
