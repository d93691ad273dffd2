#include "shared/design_system/pos_display_preferences.h"
#include "shared/design_system/pos_haptics.h"
#include "shared/design_system/pos_page_tokens.h"
#include "shared/design_system/pos_theme.h"
#include "shared/support/qml_harness.h"

#include <gtest/gtest.h>

using namespace norvek::ds;
using norvek::testing::QmlHarness;

TEST(PosPageTokens, SideInsetsFollowTheWidth) {
    struct Case {
        double width;
        double side;
    } cases[] = {
        {320, 16}, {640, 16}, {641, 20}, {1000, 20}, {1100, 22}, {1200, 24}, {1300, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const auto insets = PosPageTokens::insetsFor(c.width);
        EXPECT_DOUBLE_EQ(insets.left, c.side);
        EXPECT_DOUBLE_EQ(insets.right, c.side);
        EXPECT_DOUBLE_EQ(insets.bottom, c.side);
        EXPECT_DOUBLE_EQ(insets.top, 24);
    }
}

TEST(PosPageTokens, CappedInsetsKeepContentWithin1200) {
    EXPECT_DOUBLE_EQ(PosPageTokens::cappedInsetsFor(1600, 1600).left, 200);
    EXPECT_DOUBLE_EQ(PosPageTokens::cappedInsetsFor(1600, 1600).right, 200);
    EXPECT_DOUBLE_EQ(PosPageTokens::cappedInsetsFor(1000, 1000).left, 20);
    EXPECT_DOUBLE_EQ(PosPageTokens::cappedInsetsFor(1600, 1600).top, 24);
}

TEST(PosTheme, TextStylesFollowTheTypeScale) {
    const auto light = PosTheme::build(0);
    struct Case {
        const char* name;
        double size;
        int weight;
        double line;
        double spacing;
        QRgb color;
    } cases[] = {
        {"displayLarge", 57, 400, 64, -0.25, 0xFF1D1D1F}, {"headlineMedium", 28, 400, 36, 0, 0xFF1D1D1F},
        {"headlineSmall", 24, 400, 32, 0, 0xFF3A3A3C},    {"titleMedium", 16, 500, 24, 0.15, 0xFF3A3A3C},
        {"labelSmall", 11, 500, 16, 0.5, 0xFF3A3A3C},     {"bodyMedium", 14, 400, 20, 0.25, 0xFF3A3A3C},
        {"bodySmall", 12, 400, 16, 0.4, 0xFF1D1D1F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto style = light.textStyle(c.name);
        EXPECT_EQ(style.size, c.size);
        EXPECT_EQ(style.weight, c.weight);
        EXPECT_EQ(style.lineHeight, c.line);
        EXPECT_EQ(style.letterSpacing, c.spacing);
        EXPECT_EQ(style.color.rgba(), c.color);
        EXPECT_EQ(style.font().families().value(0), "NorvekInter");
    }
    EXPECT_EQ(PosTheme::build(0, PosBrightness::dark).textStyle("bodyLarge").color.rgba(), 0xFFF2F2F2u);
    EXPECT_EQ(PosThemeData::textStyleNames().size(), 15);
}

TEST(PosTheme, ControlColoursFollowTheRules) {
    const auto light = PosTheme::build(0);
    const auto dark = PosTheme::build(1, PosBrightness::dark);
    EXPECT_EQ(light.switchTrack(false, true).rgba(), 0x1F767680u);
    const QColor disabledOff = light.switchTrack(false, false);
    EXPECT_EQ(disabledOff.rgb() & 0xFFFFFF, 0x767680u);
    EXPECT_NEAR(disabledOff.alphaF(), 0.6, 0.005) << "stronger than the enabled off track";
    EXPECT_NEAR(light.switchTrack(true, false).alphaF(), 0.45, 0.005);
    EXPECT_EQ(light.switchTrack(true, true).rgba(), 0xFF34C759u);
    EXPECT_EQ(light.buttonForeground(false).rgba(), 0xFF747479u);
    EXPECT_EQ(dark.buttonForeground(true).rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(dark.displayContrast().value, 1);
    EXPECT_EQ(dark.divider().rgba(), 0xFF868686u) << "dividers are the border role";
    EXPECT_EQ(light.pageBackground().rgba(), 0xFFF2F2F7u);
    EXPECT_EQ(light.inputErrorBorder().rgba(), 0xFFDC2626u);
    EXPECT_EQ(dark.inputErrorBorder().rgba(), 0xFFF87171u);
}

TEST(PosTheme, ContrastTravelsWithTheThemeAndLerps) {
    const PosDisplayContrast a{0.2};
    EXPECT_DOUBLE_EQ(a.lerp(PosDisplayContrast{1.0}, 0.5).value, 0.6);
    EXPECT_EQ(a.lerp(std::nullopt, 0.5).value, 0.2);
    EXPECT_EQ(PosDisplayContrast{0}.lerp(PosDisplayContrast{4}, 0.5).value, 2) << "no clamping here";
}

TEST(PosTheme, ScopesOverrideTheThemeForTheirSubtree) {
    QmlHarness h;
    ASSERT_TRUE(h.load(R"(
import QtQuick
import Norvek.DesignSystem
PosThemeScope {
    objectName: "root-theme"
    theme: PosTheme.build(1, false)
    Item { objectName: "page"; property color muted: PosColors.palette.textMuted; property bool dark: PosColors.dark }
    PosThemeScope {
        theme: PosTheme.build(PosColors.theme.displayContrast, true)
        Item { objectName: "board"; property color muted: PosColors.palette.textMuted; property bool dark: PosColors.dark }
    }
}
)")) << h.errors().toStdString();
    EXPECT_EQ(h.find("page")->property("muted").value<QColor>().rgba(), 0xFF515155u);
    EXPECT_FALSE(h.find("page")->property("dark").toBool());
    EXPECT_EQ(h.find("board")->property("muted").value<QColor>().rgba(), 0xFFC2C2C2u) << "dark at the same contrast";
    EXPECT_TRUE(h.find("board")->property("dark").toBool());
    h.find("root-theme")->setProperty("theme", QVariant::fromValue(PosTheme::build(0)));
    EXPECT_EQ(h.find("page")->property("muted").value<QColor>().rgba(), 0xFF747479u);
    EXPECT_EQ(h.find("board")->property("muted").value<QColor>().rgba(), 0xFF8E8E93u) << "nested theme follows";
}

namespace {
struct CountingPlayer : PosHapticPlayer {
    int clicks = 0;
    void selectionClick() override { ++clicks; }
};
}  // namespace

TEST(PosHaptics, WrapClicksOnlyWhileEnabled) {
    CountingPlayer player;
    PosHaptics::setPlayer(&player);
    auto& prefs = PosDisplayPreferences::current();
    EXPECT_FALSE(PosHaptics::wrap({})) << "an absent callback stays absent";
    int calls = 0;
    auto tap = PosHaptics::wrap([&] { ++calls; });
    prefs.publishHapticFeedback(false);
    tap();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(player.clicks, 0);
    prefs.publishHapticFeedback(true);
    tap();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(player.clicks, 1);
    prefs.publishHapticFeedback(false);
    PosHaptics::setPlayer(nullptr);
}
