#include "shared/design_system/outline/pos_dashed_outline_painter.h"
#include "shared/support/qml_harness.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using norvek::ds::PosDashedOutlinePainter;
using norvek::testing::QmlHarness;

namespace {

QImage painted(QSize size, qreal radius) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PosDashedOutlinePainter::paintOutline(&painter, size, radius, QColor(0xFF, 0, 0));
    return image;
}

bool inked(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) > 128; }

}  // namespace

TEST(PosDashedOutline, ClampsTheRadiusToHalfTheShorterSide) {
    struct Case {
        const char* name;
        QSizeF size;
        qreal radius;
        qreal expected;
    } cases[] = {
        {"pill", {100, 40}, 999, 19.25},  // half of the 38.5 tall outline
        {"card corners", {100, 40}, 12, 12},
        {"small card", {20, 60}, 12, 9.25},
        {"negative", {100, 40}, -3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(PosDashedOutlinePainter::effectiveRadius(c.size, c.radius), c.expected);
    }
}

TEST(PosDashedOutline, OutlineStaysInsideTheContentBounds) {
    const QRectF bounds = PosDashedOutlinePainter::outline({100, 40}, 12).boundingRect();
    EXPECT_EQ(bounds, QRectF(0.75, 0.75, 98.5, 38.5));
}

TEST(PosDashedOutline, DrawsDashesOfFiveWithGapsOfFour) {
    // A square-cornered outline starts at its top-left corner and runs right along the top.
    const QImage image = painted({100, 40}, 0);
    for (int dash = 0; dash < 10; ++dash) {
        SCOPED_TRACE(dash);
        const int start = 1 + 9 * dash;  // dash from d+0.75 to d+5.75, gap to d+9.75
        EXPECT_TRUE(inked(image, start + 2, 0));
        EXPECT_FALSE(inked(image, start + 6, 0));
    }
    EXPECT_FALSE(inked(image, 50, 20));  // the inside stays clear
}

TEST(PosDashedOutline, LargeRadiusMakesAPill) {
    const QImage pill = painted({100, 40}, 999);
    const QImage card = painted({100, 40}, 12);
    // Near the corner the pill's curve has long left the box; the card's 12 corner is still close.
    EXPECT_FALSE(inked(pill, 1, 6));
    int pillInk = 0;
    int cardInk = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 8; ++x) {
            pillInk += inked(pill, x, y);
            cardInk += inked(card, x, y);
        }
    }
    EXPECT_GT(pillInk, 0);
    EXPECT_GT(cardInk, pillInk);
}

TEST(PosDashedOutline, ComponentDrawsOverItsContentInThePlaceholderColour) {
    QmlHarness harness;
    ASSERT_TRUE(harness.load(R"(
import QtQuick
import Norvek.DesignSystem
Item {
    readonly property color placeholder: PosColors.palette.textPlaceholder
    PosDashedOutline {
        objectName: "outline"
        radius: 12
        child: Rectangle { objectName: "content"; implicitWidth: 160; implicitHeight: 90; color: "white" }
    }
}
)")) << harness.errors().toStdString();
    QQuickItem* outline = harness.find("outline");
    QQuickItem* content = harness.find("content");
    ASSERT_TRUE(outline && content);
    EXPECT_EQ(outline->size(), QSizeF(160, 90));
    EXPECT_EQ(content->size(), QSizeF(160, 90));
    auto* painter = harness.find<PosDashedOutlinePainter>("pos-dashed-outline");
    ASSERT_TRUE(painter);
    EXPECT_EQ(painter->size(), QSizeF(160, 90));
    EXPECT_DOUBLE_EQ(painter->radius(), 12);
    EXPECT_EQ(painter->color(), harness.root()->property("placeholder").value<QColor>());
    EXPECT_TRUE(painter->color().isValid());
}
