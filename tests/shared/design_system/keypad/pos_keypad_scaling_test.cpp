#include "shared/support/qml_harness.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

using norvek::testing::QmlHarness;

namespace {

// The read-out's text as drawn on screen, after the row's scaling.
QRectF drawnRect(QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

}  // namespace

TEST(PosKeypadValue, ScalesDownToFitButNeverUpAndStaysRightAligned) {
    struct Case {
        const char* name;
        const char* value;
        qreal width;
        bool shrinks;
    } cases[] = {
        {"short value keeps its size", "12", 300, false},
        {"very long value shrinks to the width", "123456789012345678901234567890", 300, true},
        {"narrow slot shrinks even a short value", "1250.00", 60, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QmlHarness harness;
        auto* root = harness.load(QByteArray(R"(
import QtQuick
import Norvek.DesignSystem
Item {
    PosKeypadValue { objectName: "readout"; x: 20; width: )") +
                                  QByteArray::number(c.width) + R"(; value: ")" + c.value +
                                  R"("; showCaret: true }
}
)");
        ASSERT_NE(root, nullptr) << harness.errors().toStdString();
        auto* readout = harness.find("readout");
        auto* text = harness.find("keypad-value-text");
        auto* caret = harness.find("keypad-input-caret");
        const QRectF box = drawnRect(readout);
        const QRectF drawnText = drawnRect(text);
        const QRectF drawnCaret = drawnRect(caret);
        const qreal scale = drawnText.width() / text->width();
        if (c.shrinks) {
            EXPECT_LT(scale, 0.999);
            // The text, gap and caret together fill the width exactly.
            EXPECT_NEAR(drawnCaret.right() - drawnText.left(), c.width, 0.5);
        } else {
            EXPECT_DOUBLE_EQ(scale, 1.0);
        }
        EXPECT_GE(drawnText.left(), box.left() - 0.5);
        EXPECT_NEAR(drawnCaret.right(), box.right(), 0.5);
        // Still one line: the text was not wrapped to fit.
        EXPECT_EQ(text->property("lineCount").toInt(), 1);
    }
}

TEST(PosKeypadValue, WithoutAGivenWidthItTakesItsContentsWidthAndShows) {
    QmlHarness harness;
    auto* root = harness.load(R"(
import QtQuick
import Norvek.DesignSystem
Row { PosKeypadValue { objectName: "readout"; value: "R 120,00" } }
)");
    ASSERT_NE(root, nullptr) << harness.errors().toStdString();
    auto* readout = harness.find("readout");
    auto* text = harness.find("keypad-value-text");
    EXPECT_GT(readout->width(), 0);
    EXPECT_DOUBLE_EQ(drawnRect(text).width(), text->width());
}

TEST(PosKeypadEntryField, LongInputShrinksInsideTheCardInsteadOfOverflowing) {
    QmlHarness harness;
    auto* root = harness.load(R"(
import QtQuick
import Norvek.DesignSystem
Item {
    PosKeypadEntryField { objectName: "entry"; width: 240; label: "Counted cash" }
}
)");
    ASSERT_NE(root, nullptr) << harness.errors().toStdString();
    auto* entry = harness.find("entry");
    auto* input = harness.find("keypad-entry-input");
    const qreal narrowWidth = drawnRect(input).width();
    EXPECT_DOUBLE_EQ(narrowWidth, input->width());  // "0" fits unscaled
    input->setProperty("text", "1234567890123456");
    // The read-out row lays out again on the next frame.
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawnRect(input).width() < input->width(); }, 1000));
    const QRectF card = drawnRect(entry);
    const QRectF drawn = drawnRect(input);
    EXPECT_LT(drawn.width(), input->width());
    EXPECT_GE(drawn.left(), card.left() + 16 - 0.5);
    EXPECT_LE(drawn.right(), card.right() - 16 + 0.5);
}
