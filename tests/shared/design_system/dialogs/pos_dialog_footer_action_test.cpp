#include "shared/support/qml_harness.h"
#include "shared/toolkit/async_action.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QTest>

using norvek::testing::QmlHarness;

namespace {

QQuickItem* fill(QQuickItem* button) { return button->findChild<QQuickItem*>("pos-recovery-action-fill"); }
QQuickItem* label(QQuickItem* button) { return button->findChild<QQuickItem*>("pos-recovery-action-label"); }
QColor background(QQuickItem* button) { return fill(button)->property("color").value<QColor>(); }

}  // namespace

TEST(PosDialogFooterAction, ButtonsOfOtherKindsTakeTheFooterLook) {
    QmlHarness h;
    ASSERT_TRUE(h.load(R"(
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem
Item {
    objectName: "probe"
    readonly property color groupedFill: PosColors.palette.groupedFill
    readonly property color border: PosColors.palette.border
    readonly property color textStrong: PosColors.palette.textStrong
    PosRecoveryAction { objectName: "page-retry"; label: "Retry" }
    PosModalFooter {
        y: 100
        width: 700
        actions: [
            PosRecoveryAction { objectName: "footer-retry"; label: "Retry" },
            PosRecoveryAction { objectName: "footer-off"; label: "Retry"; actionEnabled: false },
            PosDecisionButton { objectName: "footer-save"; text: "Save" }
        ]
    }
}
)",
                       {1280, 720}))
        << h.errors().toStdString();
    for (const char* name : {"page-retry", "footer-retry", "footer-off"}) {
        h.find(name)->setProperty("action", QVariant::fromValue(new norvek::toolkit::AsyncAction(
                                                []() -> QCoro::Task<void> { co_return; }, h.find(name))));
    }
    h.settle();
    QQuickItem* probe = h.find("probe");
    QQuickItem* page = h.find("page-retry");
    QQuickItem* footer = h.find("footer-retry");
    EXPECT_FALSE(page->property("inFooter").toBool());
    ASSERT_TRUE(footer->property("inFooter").toBool());

    EXPECT_EQ(footer->height(), 44);
    EXPECT_GE(footer->width(), 96);
    EXPECT_EQ(background(page).alpha(), 0) << "a text button on a page stays transparent";
    EXPECT_EQ(background(footer), probe->property("groupedFill").value<QColor>()) << "a grey pill in the footer";
    EXPECT_EQ(fill(footer)->property("radius").toDouble(), 12);

    QQuickItem* caption = label(footer);
    const QFont font = caption->property("font").value<QFont>();
    EXPECT_EQ(font.pixelSize(), 15);
    EXPECT_EQ(font.weight(), QFont::DemiBold);
    EXPECT_EQ(caption->property("color").value<QColor>(), probe->property("textStrong").value<QColor>());
    QColor disabled = label(h.find("footer-off"))->property("color").value<QColor>();
    EXPECT_NEAR(disabled.alphaF(), 0.45, 0.01) << "disabled labels are muted";

    // Pressing turns the pill to the border colour.
    QTest::mousePress(h.window(), Qt::LeftButton, {},
                      footer->mapToScene(QPointF(footer->width() / 2, footer->height() / 2)).toPoint());
    h.settle();
    EXPECT_EQ(background(footer), probe->property("border").value<QColor>());
    QTest::mouseRelease(h.window(), Qt::LeftButton, {},
                        footer->mapToScene(QPointF(footer->width() / 2, footer->height() / 2)).toPoint());
    h.settle();
}
