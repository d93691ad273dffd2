#include "shared/support/qml_harness.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QQmlContext>
#include <QQmlProperty>

using norvek::testing::QmlHarness;

namespace {

// Every node below `node` that assistive technology is told about, depth first.
void collect(QAccessibleInterface* node, QList<QAccessibleInterface*>& out) {
    if (!node) return;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child) continue;
        out << child;
        collect(child, out);
    }
}

QList<QAccessibleInterface*> graphicsUnder(QQuickItem* item) {
    QList<QAccessibleInterface*> all;
    collect(QAccessible::queryAccessibleInterface(item), all);
    QList<QAccessibleInterface*> graphics;
    for (auto* node : all)
        if (node->role() == QAccessible::Graphic) graphics << node;
    return graphics;
}

bool ignored(QQuickItem* item) {
    return QQmlProperty(item, QStringLiteral("Accessible.ignored"), qmlContext(item)).read().toBool();
}

}  // namespace

TEST(PosIconAccessibility, LabelledIconsAreReadOutAndDecorativeOnesAreHidden) {
    QAccessible::setActive(true);
    QmlHarness h;
    ASSERT_TRUE(h.load(R"(
import QtQuick
import Norvek.DesignSystem
Item {
    Item {
        objectName: "labelled-row"
        Accessible.role: Accessible.Grouping
        Accessible.name: "row"
        PosIcon { objectName: "labelled"; icon: PosLineIcons.clock; semanticLabel: "Opening hours" }
    }
    Item {
        objectName: "decorative-row"
        Accessible.role: Accessible.Grouping
        Accessible.name: "row"
        PosIcon { objectName: "decorative"; icon: PosLineIcons.clock }
        PosLineGlyph { objectName: "glyph"; path: "M6 6l12 12"; size: 18 }
        PosCloseGlyph {}
        PosGlyphTile { path: "M12 5v14" }
    }
}
)")) << h.errors().toStdString();
    h.settle();

    QAccessibleInterface* labelled = QAccessible::queryAccessibleInterface(h.find("labelled"));
    ASSERT_TRUE(labelled);
    EXPECT_EQ(labelled->text(QAccessible::Name), "Opening hours");
    EXPECT_EQ(labelled->role(), QAccessible::Graphic);
    const auto labelledGraphics = graphicsUnder(h.find("labelled-row"));
    ASSERT_EQ(labelledGraphics.size(), 1) << "exactly one labelled node, the drawing itself stays hidden";
    EXPECT_EQ(labelledGraphics.front()->text(QAccessible::Name), "Opening hours");

    EXPECT_TRUE(ignored(h.find("decorative")));
    EXPECT_TRUE(ignored(h.find("glyph")));
    EXPECT_TRUE(graphicsUnder(h.find("decorative-row")).isEmpty()) << "unlabelled icons and glyphs add nothing";

    // Giving a label later exposes the icon; taking it away hides it again.
    h.find("decorative")->setProperty("semanticLabel", "Clock");
    h.settle();
    EXPECT_FALSE(ignored(h.find("decorative")));
    ASSERT_EQ(graphicsUnder(h.find("decorative-row")).size(), 1);
    h.find("decorative")->setProperty("semanticLabel", "");
    h.settle();
    EXPECT_TRUE(graphicsUnder(h.find("decorative-row")).isEmpty());
}
