#include "shared/design_system/dialogs/pos_keyboard_form_viewport.h"
#include "shared/design_system/dialogs/pos_keyboard_inset_scope.h"
#include "shared/support/qml_harness.h"

#include <gtest/gtest.h>

using namespace norvek::ds;
using norvek::testing::QmlHarness;

namespace {

// A 600 px high screen under the keyboard's inset scope; the form fills the top 400 px and
// its last field sits low in a long scroll view.
QByteArray form(const char* wrapperOpen = "", const char* wrapperClose = "") {
    return QByteArray(R"(
import QtQuick
import Norvek.DesignSystem
PosKeyboardInsetScope {
    objectName: "scope"
    width: 800
    height: 600
    )") + wrapperOpen +
           R"(
    PosKeyboardFormViewport {
        objectName: "viewport"
        width: 800
        height: 400
        Flickable {
            objectName: "form"
            contentHeight: 900
            TextInput { objectName: "field"; y: 340; width: 300; height: 30; text: "Reference" }
        }
    }
    )" + wrapperClose +
           R"(
}
)";
}

// Lets the scene lay out and draw one frame, as after a real change on screen.
void frame(QmlHarness& h) {
    h.settle();
    h.window()->grabWindow();
    h.settle();
}

}  // namespace

TEST(PosKeyboardFormViewport, EndsTheVisibleFormTwelvePixelsAboveTheKeyboard) {
    struct Case {
        const char* name;
        double covered;  // 16 + keyboard height, 0 while hidden
        double inset;
    } cases[] = {
        {"keyboard hidden", 0, 0},
        {"keyboard top 12 px below the form", 188, 0},
        {"keyboard top 100 px into the form", 300, 112},
        {"keyboard over the whole form", 650, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QmlHarness h;
        ASSERT_TRUE(h.load(form())) << h.errors().toStdString();
        auto* scope = h.find<PosKeyboardInsetScope>("scope");
        auto* viewport = h.find<PosKeyboardFormViewport>("viewport");
        scope->setCoveredHeight(c.covered);
        frame(h);
        EXPECT_DOUBLE_EQ(viewport->bottomInset(), c.inset);
        EXPECT_DOUBLE_EQ(h.find("form")->height(), 400 - c.inset) << "the scroll view is shortened";
    }
}

TEST(PosKeyboardFormViewport, RevealsTheFocusedFieldAndIgnoresTinyMoves) {
    QmlHarness h;
    ASSERT_TRUE(h.load(form())) << h.errors().toStdString();
    auto* scope = h.find<PosKeyboardInsetScope>("scope");
    auto* viewport = h.find<PosKeyboardFormViewport>("viewport");
    QQuickItem* field = h.find("field");
    QQuickItem* scroller = h.find("form");
    field->forceActiveFocus();
    int changes = 0;
    QObject::connect(viewport, &PosKeyboardFormViewport::viewportChanged, [&] { ++changes; });

    scope->setCoveredHeight(316);  // keyboard top at 284: the visible form ends at 272
    frame(h);
    EXPECT_DOUBLE_EQ(viewport->bottomInset(), 128);
    EXPECT_EQ(changes, 1);
    const QRectF shown = field->mapRectToItem(scroller, QRectF(0, 0, field->width(), field->height()));
    EXPECT_LE(shown.bottom(), scroller->height()) << "the field is above the keyboard";
    EXPECT_GE(shown.top(), 0);

    scope->setCoveredHeight(316.4);
    frame(h);
    EXPECT_DOUBLE_EQ(viewport->bottomInset(), 128) << "under half a pixel changes nothing";
    EXPECT_EQ(changes, 1);

    scope->setCoveredHeight(0);
    frame(h);
    EXPECT_DOUBLE_EQ(viewport->bottomInset(), 0);
    EXPECT_EQ(changes, 2);
}

TEST(PosKeyboardFormViewport, FormsInDialogsAndUnpaddedViewsKeepTheirHeight) {
    QmlHarness inDialog;
    ASSERT_TRUE(inDialog.load(form("PosModalScope { width: 800; height: 600\n", "}")))
        << inDialog.errors().toStdString();
    inDialog.find<PosKeyboardInsetScope>("scope")->setCoveredHeight(316);
    frame(inDialog);
    EXPECT_DOUBLE_EQ(inDialog.find<PosKeyboardFormViewport>("viewport")->bottomInset(), 0);

    QmlHarness unpadded;
    ASSERT_TRUE(unpadded.load(form())) << unpadded.errors().toStdString();
    auto* viewport = unpadded.find<PosKeyboardFormViewport>("viewport");
    unpadded.find<PosKeyboardInsetScope>("scope")->setCoveredHeight(316);
    frame(unpadded);
    EXPECT_DOUBLE_EQ(viewport->bottomInset(), 128);
    viewport->setPadForKeyboard(false);
    frame(unpadded);
    EXPECT_DOUBLE_EQ(viewport->bottomInset(), 0) << "the inset is dropped at once";
}
