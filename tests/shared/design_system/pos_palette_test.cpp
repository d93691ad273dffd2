#include "shared/design_system/pos_palette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using norvek::ds::PosBrightness;
using norvek::ds::PosPalette;

namespace {

QRgb rgba(const QColor& c) { return c.rgba(); }
PosPalette light(double contrast = 0) { return {PosBrightness::light, contrast}; }
PosPalette dark(double contrast = 0) { return {PosBrightness::dark, contrast}; }

}  // namespace

TEST(PosPalette, SanitisesTheContrast) {
    struct Case {
        double requested;
        double used;
    } cases[] = {
        {0, 0},
        {0.4, 0.4},
        {1, 1},
        {1.7, 1},
        {-0.3, 0},
        {std::numeric_limits<double>::infinity(), 0},
        {-std::numeric_limits<double>::infinity(), 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requested);
        EXPECT_EQ(light(c.requested).contrast(), c.used);
    }
}

TEST(PosPalette, CalibratedAndEdgeRolesReachBaseAndTarget) {
    struct Case {
        const char* name;
        QColor actual;
        QRgb expected;
    } cases[] = {
        {"light textMuted at 0", light(0).textMuted(), 0xFF747479},
        {"light textMuted at 1", light(1).textMuted(), 0xFF515155},
        {"light textMuted at 1.7", light(1.7).textMuted(), 0xFF515155},
        {"dark borderStrong at 1", dark(1).borderStrong(), 0xFFA0A0A0},
        {"dark buttonPrimary at 0", dark(0).buttonPrimary(), 0xFF1E40AF},
        {"light border at 0", light(0).border(), 0xFFE8E8ED},
        {"light border at 1", light(1).border(), 0xFF77777B},
        {"dark shellBorder at 1", dark(1).shellBorder(), 0xFF868686},
        {"NaN contrast keeps the base", light(std::nan("")).surfaceHover(), 0xFFF5F5F7},
        {"dark tagSurface at 1", dark(1).tagSurface(), 0xFF304462},
        {"light tagBorder is accentSoft", light(1).tagBorder(), 0xFF7092C6},
        {"dark shellPanel is surfaceMuted", dark(0).shellPanel(), 0xFF242426},
        {"light shellPanel", light(1).shellPanel(), 0xFF24262B},
        {"dark kdsCard equals surface", dark().kdsCard(), rgba(dark().surface())},
        {"light tagText equals textStrong", light().tagText(), rgba(light().textStrong())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rgba(c.actual), c.expected);
    }
}

TEST(PosPalette, HalfContrastIsTheExactMidpoint) {
    const QColor muted = light(0.5).textMuted();
    EXPECT_NEAR(muted.redF() * 255, 98.5, 0.01);
    EXPECT_NEAR(muted.greenF() * 255, 98.5, 0.01);
    EXPECT_NEAR(muted.blueF() * 255, 103, 0.01);
}

TEST(PosPalette, TableRolesBlendEvenAtContrastZero) {
    const QColor selected = light(0).tableSelectedBackground();
    // 5 % of the accent over white: about #FFF4F5FB.
    EXPECT_NEAR(selected.redF() * 255, 255 + (0x1E - 255) * 0.05, 0.01);
    EXPECT_NEAR(selected.blueF() * 255, 255 + (0xAF - 255) * 0.05, 0.01);
    EXPECT_EQ(selected.rgb() & 0xFFFFFF, 0xF4F5FBu);
    const QColor column = light(0).tableColumnBorder();
    EXPECT_NEAR(column.redF() * 255, 255 + (0xE8 - 255) * 0.55, 0.01);
    const QColor columnStrong = light(1).tableColumnBorder();
    EXPECT_NEAR(columnStrong.redF() * 255, 255 + (0x77 - 255) * 0.9, 0.01);
}

TEST(PosPalette, UnpaidTagSurfaceCompositesTheOrangeOverSurfaceMuted) {
    const QColor c = light(0).unpaidTagSurface();
    EXPECT_EQ(c.alpha(), 255);
    EXPECT_NEAR(c.redF() * 255, 0xC6 * 0.16 + 0xF5 * 0.84, 0.02);
    EXPECT_NEAR(c.blueF() * 255, 0x16 * 0.16 + 0xF7 * 0.84, 0.02);
}

TEST(PosPalette, ContrastingTextPicksWhiteOrInk) {
    struct Case {
        QRgb background;
        QRgb text;
    } cases[] = {
        {0xFF1E40AF, 0xFFFFFFFF}, {0xFF767676, 0xFFFFFFFF}, {0xFF808080, 0xFF1D1D1F},
        {0xFFC66A16, 0xFF1D1D1F}, {0xFFF5F5F7, 0xFF1D1D1F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QColor::fromRgba(c.background).name().toStdString());
        EXPECT_EQ(rgba(light().contrastingText(QColor::fromRgba(c.background))), c.text);
    }
}

TEST(PosPalette, StatusTextNeutralisesOnlyTheOwnAccentFamily) {
    const QColor blue = QColor::fromRgba(0xFF2563EB);
    EXPECT_EQ(rgba(light().statusText(blue)), 0xFF2563EBu);
    EXPECT_EQ(rgba(dark().statusText(blue)), 0xFFFFFFFFu);
    EXPECT_EQ(rgba(light().statusText(QColor::fromRgba(0xFF1E40AF))), 0xFF1D1D1Fu);
    EXPECT_EQ(rgba(light(1).statusText(light(1).accentSoft())), 0xFF1D1D1Fu);
    EXPECT_EQ(rgba(light().statusText(light().danger())), rgba(light().danger()));
}
