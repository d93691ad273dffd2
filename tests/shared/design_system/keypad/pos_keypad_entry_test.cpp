#include "core/formatting/price_display.h"
#include "shared/design_system/keyboard/pos_on_screen_keyboard_host_state.h"
#include "shared/design_system/keypad/pos_keypad_caret.h"
#include "shared/support/qml_harness.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace norvek::ds;
using norvek::core::PriceDisplayPreferences;

TEST(PosKeypadCaret, BlinksUnlessMotionIsReducedAndIsSolidAfterChanges) {
    PosKeypadCaret caret;
    caret.setShowCaret(true);
    EXPECT_TRUE(caret.blinking());
    QTest::qWait(PosKeypadCaret::kBlinkMs + 150);
    EXPECT_FALSE(caret.caretVisible());
    caret.setValue("12");
    EXPECT_TRUE(caret.caretVisible());
    caret.setReducedMotion(true);
    EXPECT_FALSE(caret.blinking());
    EXPECT_TRUE(caret.caretVisible());
    caret.setReducedMotion(false);
    caret.setShowCaret(false);
    EXPECT_FALSE(caret.blinking());
}

TEST(PosKeypadEntryRules, PrefixAndDecimalMarkFollowTheBranch) {
    const auto saved = PriceDisplayPreferences::current();
    PriceDisplayPreferences comma = saved;
    comma.priceDecimalSeparator = ",";
    comma.priceCurrencyDisplay = "symbol";
    PriceDisplayPreferences::setCurrent(comma);
    EXPECT_EQ(PosKeypadEntryRules::currencyPrefix("zar"), "R ");
    EXPECT_EQ(PosKeypadEntryRules::localiseDecimal("12.50", "ZAR"), "12,50");
    EXPECT_EQ(PosKeypadEntryRules::localiseDecimal("12.50", ""), "12.50");
    PriceDisplayPreferences::setCurrent(saved);
}

TEST(PosKeypadEntryField, TypedPointArrivesAsTheDecimalMarkAndNoKeyboardComes) {
    const auto saved = PriceDisplayPreferences::current();
    PriceDisplayPreferences comma = saved;
    comma.priceDecimalSeparator = ",";
    PriceDisplayPreferences::setCurrent(comma);
    norvek::testing::QmlHarness harness;
    auto* root = harness.load(R"(
import QtQuick
import Norvek.DesignSystem
PosOnScreenKeyboardHost {
    PosKeypadEntryField { objectName: "entry"; width: 400; label: "Cash"; currency: "ZAR" }
}
)",
                              {1280, 720});
    ASSERT_NE(root, nullptr) << harness.errors().toStdString();
    auto* host = root->property("keyboardHost").value<PosOnScreenKeyboardHostState*>();
    auto* input = harness.find("keypad-entry-input");
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(harness.find("keypad-entry-hint")->isVisible());
    harness.tap(harness.find("entry"));
    EXPECT_TRUE(input->hasActiveFocus());
    EXPECT_FALSE(host->active());
    for (char c : QByteArray("12.5")) QTest::keyClick(harness.window(), c);
    EXPECT_EQ(input->property("text").toString(), "12,5");
    EXPECT_FALSE(harness.find("keypad-entry-hint")->isVisible());
    PriceDisplayPreferences::setCurrent(saved);
}
