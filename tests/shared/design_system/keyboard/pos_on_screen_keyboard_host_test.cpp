#include "shared/design_system/keyboard/pos_on_screen_keyboard_host_state.h"
#include "shared/design_system/pos_display_preferences.h"
#include "shared/design_system/pos_preference_store.h"
#include "shared/support/qml_harness.h"
#include "support/wait_for_result.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

using namespace norvek::ds;
using norvek::testing::QmlHarness;

namespace {

const QByteArray kForm = R"(
import QtQuick
import Norvek.DesignSystem
PosOnScreenKeyboardHost {
    Flickable {
        objectName: "form"
        anchors.fill: parent
        contentHeight: column.height
        Column {
            id: column
            width: parent.width
            TextInput { objectName: "name"; width: 300; height: 40 }
            Rectangle { objectName: "button"; width: 100; height: 40; activeFocusOnTab: true }
            TextInput { objectName: "locked"; width: 300; height: 40; readOnly: true }
            PosOnScreenKeyboardExcluded {
                width: 300; height: 40
                TextInput { objectName: "excluded"; anchors.fill: parent }
            }
            TextInput { objectName: "amount"; width: 300; height: 40; inputMethodHints: Qt.ImhDigitsOnly }
            Item { width: 1; height: 900 }
            TextInput { objectName: "below"; width: 300; height: 40 }
        }
    }
}
)";

struct Fixture {
    QmlHarness harness;
    QQuickItem* root = nullptr;
    PosOnScreenKeyboardHostState* host = nullptr;

    Fixture() {
        root = harness.load(kForm, {1280, 720});
        EXPECT_NE(root, nullptr) << harness.errors().toStdString();
        host = root ? root->property("keyboardHost").value<PosOnScreenKeyboardHostState*>() : nullptr;
        for (auto* input : root->findChildren<QQuickItem*>()) {
            if (input->inherits("QQuickTextInput")) input->setProperty("activeFocusOnTab", true);
        }
    }
    QQuickItem* item(const char* name) { return harness.find(QString::fromLatin1(name)); }
    void focus(const char* name) {
        item(name)->forceActiveFocus();
        harness.settle();
    }
    void press(const QStringList& keys) {
        for (const auto& key : keys) {
            auto* found = item(("pos-key-" + key).toLatin1().constData());
            ASSERT_NE(found, nullptr) << key.toStdString();
            harness.tap(found);
        }
    }
    QString text(const char* name) { return item(name)->property("text").toString(); }
};

}  // namespace

TEST(PosOnScreenKeyboardHost, TypesWithShiftAndCapsLock) {
    struct Case {
        QStringList keys;
        const char* expected;
    } cases[] = {
        {{"shift", "a", "b"}, "Ab"},
        {{"shift", "shift", "a", "b"}, "AB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        Fixture f;
        ASSERT_NE(f.host, nullptr);
        f.focus("name");
        ASSERT_TRUE(f.host->active());
        f.press(c.keys);
        EXPECT_EQ(f.text("name"), c.expected);
        EXPECT_TRUE(f.item("name")->hasActiveFocus());
    }
}

TEST(PosOnScreenKeyboardHost, BackspaceRemovesAWholeEmojiAndReplacesSelections) {
    Fixture f;
    f.focus("name");
    auto* name = f.item("name");
    name->setProperty("text", QString::fromUtf8("hi\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"));  // thumbs up, skin tone
    name->setProperty("cursorPosition", name->property("length"));
    f.press({"backspace"});
    EXPECT_EQ(f.text("name"), "hi");
    f.press({"backspace", "backspace", "backspace"});
    EXPECT_EQ(f.text("name"), "");
    name->setProperty("text", "abcd");
    QMetaObject::invokeMethod(name, "select", Q_ARG(int, 1), Q_ARG(int, 3));
    f.press({"x"});
    EXPECT_EQ(f.text("name"), "axd");
}

TEST(PosOnScreenKeyboardHost, ServesOnlyEligibleFieldsAndPicksTheLayout) {
    Fixture f;
    struct Case {
        const char* field;
        bool active;
        const char* layout;
    } cases[] = {
        {"locked", false, ""},
        {"excluded", false, ""},
        {"amount", true, "numeric"},
        {"name", true, "letters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        f.focus(c.field);
        EXPECT_EQ(f.host->active(), c.active);
        EXPECT_EQ(f.item("pos-keyboard-frame")->isVisible(), c.active);
        if (c.active) {
            EXPECT_EQ(f.host->keyboard()->layoutName(), c.layout);
        }
    }
    f.press({"close"});
    EXPECT_FALSE(f.host->active());
}

TEST(PosOnScreenKeyboardHost, EnterMovesToTheNextTextFieldPastButtons) {
    Fixture f;
    f.focus("name");
    f.press({"enter"});
    EXPECT_TRUE(f.item("amount")->hasActiveFocus());
    EXPECT_EQ(f.host->activeField(), f.item("amount"));
    EXPECT_EQ(f.host->keyboard()->layoutName(), "numeric");
}

TEST(PosOnScreenKeyboardHost, FocusedFieldBelowTheKeyboardIsScrolledIntoView) {
    Fixture f;
    auto* form = f.item("form");
    f.focus("below");
    ASSERT_TRUE(f.host->active());
    const QRectF field = f.item("below")->mapRectToScene(QRectF(0, 0, 300, 40));
    const qreal keyboardTop = 720 - 16 - f.host->keyboardHeight();
    EXPECT_GT(form->property("contentY").toReal(), 0);
    EXPECT_LE(field.bottom() + 20, keyboardTop + 0.5);
}

TEST(PosOnScreenKeyboardHost, SizesFollowDefaultsDragsAndStoredValues) {
    Fixture f;
    PosDisplayPreferences preferences;
    preferences.setStore(std::make_shared<PosMemoryPreferenceStore>());
    f.host->setPreferences(&preferences);
    f.focus("name");
    EXPECT_EQ(f.host->keyboardSize(), QSizeF(920, 360));
    f.host->resizeBy(0, -100, 0, true);
    EXPECT_EQ(f.host->keyboardSize(), QSizeF(920, 460));
    norvek::testing::waitForResult(f.host->saveResizedKeyboard());
    EXPECT_EQ(preferences.keyboardSizes().value(PosKeyboardLayout::letters), QSizeF(920, 460));
    // Per layout: the numeric keyboard keeps its own default.
    f.focus("amount");
    EXPECT_EQ(f.host->keyboardSize(), QSizeF(580, 360));
    f.host->resizeBy(-10, 0, -1, false);
    EXPECT_EQ(f.host->keyboardSize(), QSizeF(600, 360));
    f.focus("name");
    EXPECT_EQ(f.host->keyboardSize(), QSizeF(920, 460));
    f.host->setPreferences(nullptr);
}

TEST(PosOnScreenKeyboardHost, StoredSizeIsUsedAfterARestart) {
    PosDisplayPreferences preferences;
    preferences.setStore(std::make_shared<PosMemoryPreferenceStore>());
    norvek::testing::waitForResult(preferences.setKeyboardSize(PosKeyboardLayout::letters, QSizeF(700, 400)));
    Fixture f;
    f.host->setPreferences(&preferences);
    f.focus("name");
    EXPECT_EQ(f.host->keyboardSize(), QSizeF(700, 400));
    EXPECT_EQ(f.host->insetHeight(), 416);
    f.host->setPreferences(nullptr);
}

TEST(PosOnScreenKeyboardHost, DraggedEdgeFollowsTheFingerAtTheInterfaceScale) {
    // At scale 0.75 a finger moving d screen pixels moves the edge d / 0.75 logical pixels, and
    // the left edge's move is mirrored on the right: the width grows by 2 d / 0.75.
    struct Case {
        int dragPixels;
        double growth;
    } cases[] = {{10, 26.67}, {40, 106.67}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dragPixels);
        QmlHarness harness;
        auto* root = harness.load(R"(
import QtQuick
import Norvek.DesignSystem
PosInterfaceScale {
    factor: 0.75
    PosOnScreenKeyboardHost {
        objectName: "host"
        anchors.fill: parent
        TextInput { objectName: "name"; width: 300; height: 40 }
    }
}
)",
                                  {1280, 720});
        ASSERT_NE(root, nullptr) << harness.errors().toStdString();
        auto* host = harness.find("host")->property("keyboardHost").value<PosOnScreenKeyboardHostState*>();
        harness.find("name")->forceActiveFocus();
        harness.settle();
        ASSERT_TRUE(host->active());
        const double before = host->keyboardSize().width();
        auto* handle = harness.find("pos-keyboard-resize-left");
        ASSERT_NE(handle, nullptr);
        const QPoint start = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
        QTest::mousePress(harness.window(), Qt::LeftButton, {}, start);
        // In steps, as a finger reports them; the first one is below any drag threshold.
        for (int moved = 2; moved <= c.dragPixels; moved += 2) {
            QTest::mouseMove(harness.window(), start - QPoint(moved, 0));
        }
        QTest::mouseRelease(harness.window(), Qt::LeftButton, {}, start - QPoint(c.dragPixels, 0));
        harness.settle();
        EXPECT_NEAR(host->keyboardSize().width() - before, c.growth, 0.01);
    }
}
