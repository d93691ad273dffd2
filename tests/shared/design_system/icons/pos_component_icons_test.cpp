#include "shared/design_system/icons/pos_icon_painter.h"
#include "shared/design_system/icons/pos_line_icons.h"
#include "shared/support/qml_harness.h"

#include <gtest/gtest.h>

using namespace norvek::ds;
using norvek::testing::QmlHarness;

namespace {

QQuickItem* findByProperty(QQuickItem* from, const char* name, const QVariant& value) {
    if (!from) return nullptr;
    if (from->property(name) == value) return from;
    for (QQuickItem* child : from->childItems())
        if (QQuickItem* found = findByProperty(child, name, value)) return found;
    return nullptr;
}

QRgb rgba(QQuickItem* item, const char* property) { return item->property(property).value<QColor>().rgba(); }

}  // namespace

TEST(PosComponentIcons, NoticesShowTheirLineIconsInTheToneColours) {
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        QmlHarness h;
        ASSERT_TRUE(h.load(QByteArray(R"(
import QtQuick
import Norvek.DesignSystem
PosThemeScope {
    theme: PosTheme.build(0, )") +
                           (dark ? "true" : "false") + R"()
    Column {
        objectName: "probe"
        readonly property color tagText: PosColors.palette.tagText
        readonly property color warningStrong: PosColors.palette.warningStrong
        readonly property color danger: PosColors.palette.danger
        readonly property color iconMuted: PosColors.palette.iconMuted
        width: 500
        PosNotice { objectName: "info"; width: 500; message: "Refund complete"; tone: "info" }
        PosNotice { objectName: "warning"; width: 500; message: "Physical cash variance needs review"; tone: "warning" }
        PosErrorNotice { objectName: "danger"; width: 500; message: "Could not load" }
        PosErrorNotice { objectName: "offline"; width: 500; message: "Offline"; offline: true }
        PosBackofficeNotice { objectName: "backoffice"; width: 500; title: "Access required"; message: "Ask a manager" }
    }
}
)")) << h.errors().toStdString();
        auto role = [&](const char* name) { return rgba(h.find("probe"), name); };
        struct Case {
            const char* notice;
            const char* icon;
            int codePoint;
            double size;
            const char* colorRole;
        } cases[] = {
            {"info", "pos-notice-icon", PosLineIcons::infoCircle.codePoint, 24, "tagText"},
            {"warning", "pos-notice-icon", PosLineIcons::warningTriangle.codePoint, 24, "warningStrong"},
            {"danger", "pos-error-notice-icon", PosLineIcons::alertCircle.codePoint, 24, "danger"},
            {"offline", "pos-error-notice-icon", PosLineIcons::cloudOff.codePoint, 24, "warningStrong"},
            {"backoffice", "pos-backoffice-notice-icon", PosLineIcons::infoCircle.codePoint, 18, "iconMuted"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.notice);
            QQuickItem* icon = findByProperty(h.find(c.notice), "objectName", QString(c.icon));
            ASSERT_TRUE(icon);
            EXPECT_EQ(icon->property("icon").toInt(), c.codePoint);
            EXPECT_EQ(icon->width(), c.size);
            EXPECT_EQ(rgba(icon, "resolvedColor"), role(c.colorRole));
        }
    }
}

TEST(PosComponentIcons, DialogTitleAndKeypadUseTheNamedGlyphs) {
    QmlHarness h;
    ASSERT_TRUE(h.load(R"(
import QtQuick
import Norvek.DesignSystem
Column {
    objectName: "probe"
    readonly property color textStrong: PosColors.palette.textStrong
    readonly property color iconMuted: PosColors.palette.iconMuted
    PosDialogTitle { width: 420; title: "Stock"; backAction: function() {} }
    PosPinKeypad { objectName: "keypad"; width: 320 }
}
)")) << h.errors().toStdString();
    h.settle();
    QQuickItem* back = h.find("pos-dialog-back-icon");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->property("icon").toInt(), PosLineIcons::arrowLeft.codePoint);
    EXPECT_EQ(back->width(), 20);
    EXPECT_EQ(rgba(back, "resolvedColor"), rgba(h.root(), "iconMuted"));

    QQuickItem* close = h.find("pos-dialog-close-glyph");
    ASSERT_TRUE(close) << "the close button shows the close glyph";
    EXPECT_EQ(close->width(), 18);
    EXPECT_EQ(close->property("path").toString(), "M6 6l12 12M18 6L6 18");
    EXPECT_EQ(close->findChild<PosIconPainter*>()->color().rgba(), rgba(h.root(), "textStrong"));

    QQuickItem* backspace =
        findByProperty(h.find("pin-key-backspace"), "path", QString("M21 5H9l-6 7 6 7h12zM12 9l6 6M18 9l-6 6"));
    ASSERT_TRUE(backspace);
    EXPECT_EQ(backspace->width(), 28);
    EXPECT_EQ(backspace->findChild<PosIconPainter*>()->color().rgba(), rgba(h.root(), "textStrong"));
}

TEST(PosComponentIcons, ChoiceCardsStandInTheGridWithTheirLineIcons) {
    QmlHarness h;
    ASSERT_TRUE(h.load(R"(
import QtQuick
import Norvek.DesignSystem
PosDialogChoices {
    width: 556
    PosActionChoice { objectName: "dine-in"; icon: PosLineIcons.knifeFork; title: "Dine in"; pressAction: function() {} }
    PosActionChoice { objectName: "takeaway"; icon: PosLineIcons.packageBox; title: "Takeaway"; pressAction: function() {} }
    PosActionChoice { objectName: "delivery"; icon: PosLineIcons.deliveryTruck; title: "Delivery" }
}
)")) << h.errors().toStdString();
    h.settle();
    struct Case {
        const char* card;
        int codePoint;
    } cases[] = {{"dine-in", PosLineIcons::knifeFork.codePoint},
                 {"takeaway", PosLineIcons::packageBox.codePoint},
                 {"delivery", PosLineIcons::deliveryTruck.codePoint}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        QQuickItem* card = h.find(c.card);
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->parentItem()) << "the card is placed in a grid row";
        EXPECT_GT(card->width(), 0);
        EXPECT_GE(card->height(), 112);
        QQuickItem* icon = findByProperty(card, "objectName", QString("pos-action-card-icon"));
        ASSERT_TRUE(icon);
        EXPECT_TRUE(icon->isVisible());
        EXPECT_EQ(icon->property("icon").toInt(), c.codePoint);
    }
    EXPECT_GE(h.root()->implicitHeight(), 112);
}
