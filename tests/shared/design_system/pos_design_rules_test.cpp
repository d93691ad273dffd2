#include "shared/design_system/dialogs/pos_adaptive_modal_state.h"
#include "shared/design_system/surfaces/pos_card_layout.h"
#include "shared/design_system/surfaces/pos_inset_group_rules.h"
#include "shared/design_system/dialogs/pos_keyboard_insets.h"
#include "shared/design_system/surfaces/pos_notice_layout.h"
#include "shared/design_system/pin/pos_pin_dots_rules.h"
#include "shared/design_system/pin/pos_pin_keypad_rules.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace norvek::ds;

TEST(PosActionCardGrid, ColumnsFollowTheWidth) {
    struct Case {
        double width;
        int cards;
        bool inDialog;
        int columns;
    } cases[] = {
        {524, 5, false, 3}, {523, 5, false, 2},  {345, 5, false, 1}, {345, 2, true, 2},
        {345, 1, true, 1},  {2000, 9, false, 3}, {600, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(PosCardLayout::gridColumns(c.width, c.cards, c.inDialog), c.columns);
    }
    EXPECT_EQ(PosCardLayout::gridCellsPerRow(2000, 2, false), 2);
    EXPECT_EQ(PosCardLayout::gridCellWidth(524, 3), (524 - 20) / 3.0);
}

TEST(PosActionCard, EdgeByPaletteAndPlace) {
    struct Case {
        const char* name;
        bool selected, dark, modal;
        PosActionCardEdge edge;
    } cases[] = {
        {"light page", false, false, false, {false, true}},
        {"light dialog", false, false, true, {true, false}},
        {"dark page", false, true, false, {true, false}},
        {"selected", true, false, false, {false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PosCardLayout::actionCardEdge(c.selected, c.dark, c.modal), c.edge);
    }
}

TEST(PosPickerLayouts, SplitHeightFactsAndDetailList) {
    EXPECT_EQ(PosCardLayout::pickerSplitHeight(900), 540);
    EXPECT_EQ(PosCardLayout::pickerSplitHeight(500), 380);
    EXPECT_EQ(PosCardLayout::pickerSplitHeight(1200), 560);
    EXPECT_FALSE(PosCardLayout::pickerWide(899));
    EXPECT_EQ(PosCardLayout::pickerFactWidth("Cost", 600, 2.5), 600);
    EXPECT_EQ(PosCardLayout::pickerFactWidth("Product", 600, 1), 600);
    EXPECT_EQ(PosCardLayout::pickerFactWidth("Cost", 600, 1), 295);
    EXPECT_NEAR(PosCardLayout::detailLabelWidth(300), 126, 1e-9);
    EXPECT_EQ(PosCardLayout::detailLabelWidth(500), 176);
}

TEST(PosNoticeLayout, ToastsAndCornerCard) {
    EXPECT_EQ(PosNoticeLayout::toastInsets(1000), QMarginsF(564, 16, 16, 16));
    EXPECT_EQ(PosNoticeLayout::toastInsets(300).left(), 16);
    EXPECT_EQ(PosNoticeLayout::toastInsets(1000, 68).bottom(), 84);
    EXPECT_EQ(PosNoticeLayout::cornerCardWidth(400), 360);
    EXPECT_EQ(PosNoticeLayout::cornerCardWidth(1280), 384);
    EXPECT_EQ(PosNoticeLayout::cornerCardWidth(20), 0);
}

TEST(PosNoticeLayout, RetrySitsBesideOnlyWithRoomAndNormalText) {
    EXPECT_FALSE(PosNoticeLayout::retryBeside(479, 1));
    EXPECT_TRUE(PosNoticeLayout::retryBeside(480, 1));
    EXPECT_FALSE(PosNoticeLayout::retryBeside(480, 1.4));
}

TEST(PosNoticeLayout, LiveDotRestsVisibleWithoutARing) {
    EXPECT_EQ(PosNoticeLayout::blinkOpacity(0), 1);
    EXPECT_EQ(PosNoticeLayout::blinkOpacity(1), 1);
    EXPECT_EQ(PosNoticeLayout::blinkOpacity(0.5), 0.25);
    EXPECT_EQ(PosNoticeLayout::pulseSpread(0), 0);
    EXPECT_EQ(PosNoticeLayout::pulseAlpha(0.7), 0);
    EXPECT_NEAR(PosNoticeLayout::pulseSpread(0.35), 5, 1e-9);
}

TEST(PosKeyboardInsets, DialogAndFormKeepClear) {
    EXPECT_EQ(PosKeyboardInsets::coveredHeight(true, 360), 376);
    EXPECT_EQ(PosKeyboardInsets::coveredHeight(false, 360), 0);
    EXPECT_EQ(PosKeyboardInsets::dialogBottomInset(300, 0), 300);
    EXPECT_EQ(PosKeyboardInsets::dialogBottomInset(200, 376), 376);
    EXPECT_EQ(PosKeyboardInsets::formOverlap(500, 512, true), 0);
    EXPECT_EQ(PosKeyboardInsets::formOverlap(500, 400, true), 112);
    EXPECT_EQ(PosKeyboardInsets::formOverlap(500, -50, true), 500);
    EXPECT_EQ(PosKeyboardInsets::formOverlap(500, 400, false), 0);
    EXPECT_FALSE(PosKeyboardInsets::insetMoved(112, 112.4));
    EXPECT_TRUE(PosKeyboardInsets::insetMoved(112, 112.5));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(PosKeyboardInsets::heightChanged(nan, nan));
    EXPECT_FALSE(PosKeyboardInsets::heightChanged(376, 376));
}

TEST(PosAdaptiveModalState, ChoiceHoldsWhileOpen) {
    PosAdaptiveModalState pane;
    EXPECT_TRUE(pane.build(true, false, 639));
    EXPECT_TRUE(pane.build(true, false, 1000));  // resized while open
    EXPECT_FALSE(pane.build(false, false, 1000));
    EXPECT_FALSE(pane.build(true, false, 1000));  // reopened wide: inline
    EXPECT_TRUE(pane.build(true, true, 1000));    // forced while inline
    EXPECT_FALSE(PosAdaptiveModalState().build(true, false, 640));
    using S = PosAdaptiveModalState::Sync;
    EXPECT_EQ(PosAdaptiveModalState::syncAction(true, true, false), S::PushRoute);
    EXPECT_EQ(PosAdaptiveModalState::syncAction(true, true, true), S::RefreshRoute);
    EXPECT_EQ(PosAdaptiveModalState::syncAction(false, false, true), S::RemoveRoute);
    EXPECT_EQ(PosAdaptiveModalState::syncAction(true, false, false), S::None);
}

TEST(PosInsetGroupRules, SurfaceByPlace) {
    struct Case {
        const char* name;
        bool filled, dark, modal;
        PosInsetGroupSurfaceStyle style;
    } cases[] = {
        {"grey page", false, false, false, {"surface", "", true}},
        {"dialog", false, false, true, {"surface", "edge", false}},
        {"filled surface", true, false, true, {"groupedCanvas", "", false}},
        {"dark page", false, true, false, {"surface", "border", false}},
        {"dark dialog", false, true, true, {"surface", "border", false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PosInsetGroupRules::surfaceStyle(c.filled, c.dark, c.modal), c.style);
    }
    EXPECT_TRUE(PosInsetGroupRules::toneChevron("normal"));
    EXPECT_FALSE(PosInsetGroupRules::toneChevron("link"));
    EXPECT_EQ(PosInsetGroupRules::toneColorRole("destructive"), "danger");
    EXPECT_EQ(PosInsetGroupRules::toneWeight("link"), 600);
}

TEST(PosPinKeypadRules, KeysShrinkToTheWidthNeverBelowZero) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(PosPinKeypadRules::keyExtent(inf, 96, 14), 96);
    EXPECT_EQ(PosPinKeypadRules::keyExtent(400, 96, 14), 96);
    EXPECT_EQ(PosPinKeypadRules::keyExtent(208, 96, 14), 60);
    EXPECT_EQ(PosPinKeypadRules::keyExtent(20, 96, 14), 0);
    EXPECT_EQ(PosPinKeypadRules::dialogKeySize(720), 96);
    EXPECT_EQ(PosPinKeypadRules::dialogKeySize(600), 74.5);
    EXPECT_EQ(PosPinKeypadRules::dialogKeySize(400), 48);
    EXPECT_EQ(PosPinKeypadRules::dialogDigitFontSize(96), 32);
    EXPECT_EQ(PosPinKeypadRules::keyRow(3), (QStringList{"clear", "0", "backspace"}));
    EXPECT_EQ(PosPinKeypadRules::keyName("login-key", "clear"), "login-key-clear");
    EXPECT_EQ(PosPinKeypadRules::accessibleName("clear"), "Clear PIN");
}

TEST(PosPinDotsRules, ColoursByState) {
    const int input = 0, processing = 1, error = 3;
    EXPECT_EQ(PosPinDotsRules::fillRole(0, 1, input), "accent");
    EXPECT_EQ(PosPinDotsRules::fillRole(1, 1, input), "surface");
    EXPECT_EQ(PosPinDotsRules::borderRole(1, 1, input), "borderStrong");
    EXPECT_EQ(PosPinDotsRules::fillRole(3, 0, processing), "accent");
    EXPECT_EQ(PosPinDotsRules::fillRole(3, 0, error), "danger");
    EXPECT_TRUE(PosPinDotsRules::dotFilled(5, 9, input));
    EXPECT_EQ(PosPinDotsRules::rowWidth(4, 22), 4 * 22 + 3 * 16);
}

TEST(PosPinDotsRules, AnimationsSettleAtRest) {
    EXPECT_EQ(PosPinDotsRules::shakeOffset(3, 1), 0);
    EXPECT_EQ(PosPinDotsRules::shakeOffset(0, 0.1), 0);
    EXPECT_NEAR(PosPinDotsRules::shakeOffset(3, 1.0 / 16), 6 * (1 - 1.0 / 16), 1e-9);
    EXPECT_EQ(PosPinDotsRules::rowOpacity(2, 0.6), 0);
    EXPECT_NEAR(PosPinDotsRules::checkScale(1), 1, 1e-6);
    EXPECT_GT(PosPinDotsRules::easeOutBack(0.7), 1);  // overshoots before settling
    const auto pose = PosPinDotsRules::processingPose(0, 0.25);
    EXPECT_NEAR(pose.scale, 1.08, 1e-9);
    EXPECT_NEAR(pose.dy, -2.5, 1e-9);
    EXPECT_EQ(PosPinDotsRules::durationFor(1), 900);
    EXPECT_TRUE(PosPinDotsRules::repeatsFor(1));
    EXPECT_EQ(PosPinDotsRules::accessibleLabel(3), "PIN rejected");
    EXPECT_EQ(PosPinDotsRules::accessibleLabel(0), "");
}
