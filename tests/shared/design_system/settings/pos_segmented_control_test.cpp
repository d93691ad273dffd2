#include "shared/design_system/pos_palette.h"
#include "shared/support/qml_harness.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QQuickItem>
#include <QTest>

using norvek::ds::PosPalette;
using norvek::testing::QmlHarness;

namespace {

QList<QQuickItem*> named(QQuickItem* under, const QString& name) {
    QList<QQuickItem*> found;
    for (auto* child : under->childItems()) {
        if (child->objectName() == name) found.append(child);
        found.append(named(child, name));
    }
    return found;
}

constexpr const char* kControls = R"(
import QtQuick
import Norvek.DesignSystem
Column {
    id: page
    property var picks: []
    PosSegmentedControl {
        objectName: "modes"; width: 500; fitContent: true; compact: true; value: "cash"
        segments: [{ value: "cash", label: "Cash", segmentKey: "mode-cash" },
                   { value: "card", label: "Card", segmentKey: "mode-card" },
                   { value: "split", label: "Split", segmentKey: "mode-split", enabled: false }]
        action: (v) => page.picks = page.picks.concat([v])
    }
    PosSegmentedControl {
        objectName: "readonly"; width: 300; value: "a"
        segments: [{ value: "a", label: "A", segmentKey: "ro-a" }, { value: "b", label: "B", segmentKey: "ro-b" }]
    }
}
)";

}  // namespace

TEST(PosSegmentedControl, TapsAndActivateKeysChooseOnlyEnabledSegments) {
    QmlHarness harness;
    auto* root = harness.load(kControls);
    ASSERT_NE(root, nullptr) << harness.errors().toStdString();
    harness.tap(harness.find("mode-card"));
    harness.tap(harness.find("mode-split"));
    auto* cash = harness.find("mode-cash");
    cash->forceActiveFocus();
    QTest::keyClick(harness.window(), Qt::Key_Space);
    QTest::keyClick(harness.window(), Qt::Key_Return);
    EXPECT_EQ(root->property("picks").toStringList(), (QStringList{"card", "cash", "cash"}));
}

TEST(PosSegmentedControl, FitsItsContentAndAReadOnlyControlKeepsStrongLabels) {
    QmlHarness harness;
    auto* root = harness.load(kControls);
    ASSERT_NE(root, nullptr) << harness.errors().toStdString();
    auto* modes = harness.find("modes");
    auto* track = named(modes, "segmented-track").value(0);
    ASSERT_NE(track, nullptr);
    EXPECT_LT(track->width(), 500);  // start-aligned at its natural width
    EXPECT_EQ(track->height(), 32);  // compact
    EXPECT_NEAR(harness.find("mode-card")->width(), harness.find("mode-cash")->width(), 0.01);

    auto* readOnly = harness.find("readonly");
    harness.tap(harness.find("ro-b"));
    EXPECT_TRUE(root->property("picks").toStringList().isEmpty());
    const PosPalette palette = readOnly->property("palette").value<PosPalette>();
    const auto labels = named(readOnly, "segmented-label");
    ASSERT_EQ(labels.size(), 2);
    for (auto* label : labels) {
        EXPECT_EQ(label->property("color").value<QColor>(), palette.textStrong());
    }
    auto* roTrack = named(readOnly, "segmented-track").value(0);
    ASSERT_NE(roTrack, nullptr);
    EXPECT_EQ(roTrack->width(), 300);  // without fitContent it fills its width
    EXPECT_EQ(roTrack->height(), 36);
}
