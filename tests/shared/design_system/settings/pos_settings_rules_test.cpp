#include "shared/design_system/segmented/pos_segment.h"
#include "shared/design_system/segmented/pos_segmented_control_rules.h"
#include "shared/design_system/settings/pos_settings_choices_rules.h"
#include "shared/design_system/settings/pos_settings_inset_scope.h"
#include "shared/design_system/settings/pos_settings_layout.h"
#include "shared/design_system/settings/pos_settings_option.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QVariantMap>

#include <cmath>

using namespace norvek::ds;

namespace {

QVariantMap option(const QVariant& value, const QString& label, const QString& description = {},
                   const QString& preview = {}) {
    return {{"value", value}, {"label", label}, {"description", description}, {"preview", preview}};
}

}  // namespace

TEST(PosSettingsLayout, HairlinesStartFiftySixFromTheCardEdgeWhateverTheInset) {
    struct Case {
        double inset;
        double start;
        double extension;
    } cases[] = {
        {16, 56, 0},  // plain row list: its own rows are padded 16
        {0, 40, 16},  // inside a section's custom child, itself padded 16
        {8, 48, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inset);
        EXPECT_EQ(PosSettingsLayout::hairlineStart(c.inset), c.start);
        EXPECT_EQ(PosSettingsLayout::hairlineEndExtension(c.inset), c.extension);
        // Measured from the card: the row list sits (16 - inset) in from it.
        EXPECT_EQ(PosSettingsLayout::hairlineStart(c.inset) + (16 - c.inset), 56);
    }
}

TEST(PosSettingsLayout, BreakpointsSwitchExactlyAtTheirWidth) {
    EXPECT_FALSE(PosSettingsLayout::valueRowOneLine(299));
    EXPECT_TRUE(PosSettingsLayout::valueRowOneLine(300));
    EXPECT_FALSE(PosSettingsLayout::actionRowWide(239));
    EXPECT_TRUE(PosSettingsLayout::actionRowWide(240));
    EXPECT_FALSE(PosSettingsLayout::fieldRowWide(719));
    EXPECT_TRUE(PosSettingsLayout::fieldRowWide(720));
    EXPECT_DOUBLE_EQ(PosSettingsLayout::valueTitleWidth(312), 100);
    EXPECT_DOUBLE_EQ(PosSettingsLayout::valueAreaWidth(312), 200);
}

TEST(PosSettingsLayout, ActionRowGivesTwoThirdsToTheTitleAndAtMostAThirdToTheStatus) {
    struct Case {
        const char* name;
        double width;
        bool icon;
        bool status;
        double statusNatural;
        bool command;
        double commandWidth;
        PosSettingsActionColumns expected;
    } cases[] = {
        // 400 - 40 (tile and gap) - 10 (gap before status) - 110 (gap and button) = 240
        {"long status is capped", 400, true, true, 500, true, 100, {160, 80}},
        {"short status keeps its width", 400, true, true, 30, true, 100, {160, 30}},
        {"title alone", 300, false, false, 0, false, 0, {200, 0}},
        {"too narrow never goes negative", 100, true, true, 50, true, 200, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            PosSettingsLayout::actionColumns(c.width, c.icon, c.status, c.statusNatural, c.command, c.commandWidth),
            c.expected);
    }
}

TEST(PosSettingsLayout, RolesFollowTheRowsState) {
    EXPECT_EQ(PosSettingsLayout::linkTitleRole(false, true), "textStrong");
    EXPECT_EQ(PosSettingsLayout::linkTitleRole(true, true), "danger");
    EXPECT_EQ(PosSettingsLayout::linkTitleRole(true, false), "textMuted");
    EXPECT_EQ(PosSettingsLayout::actionStatusRole(true, true), "danger");
    EXPECT_EQ(PosSettingsLayout::actionStatusRole(false, true), "success");
    EXPECT_EQ(PosSettingsLayout::actionStatusRole(false, false), "textMuted");
    EXPECT_EQ(PosSettingsLayout::actionStatusWeight(false, false), 400);
    EXPECT_EQ(PosSettingsLayout::actionStatusWeight(false, true), 600);
    EXPECT_FALSE(PosSettingsLayout::actionShowsDescription("Connected", "Connected"));
    EXPECT_FALSE(PosSettingsLayout::actionShowsDescription("", "Connected"));
    EXPECT_TRUE(PosSettingsLayout::actionShowsDescription("Front counter", "Connected"));
    EXPECT_EQ(PosSettingsLayout::statusTagFillRole(true), "warningSurface");
    EXPECT_EQ(PosSettingsLayout::statusTagBorderRole(true), "warningBorder");
    EXPECT_EQ(PosSettingsLayout::statusTagFillRole(false), "surfaceMuted");
    EXPECT_EQ(PosSettingsLayout::statusTagBorderRole(false), "border");
    EXPECT_EQ(PosSettingsLayout::commandTextRole(false), "textPlaceholder");
}

TEST(PosSettingsOption, ReadsOptionsAndPicksTheFirstMatchingValue) {
    const QVariantList options{option("list", "List", "Rows of items", "list"),
                               option("grid", "Grid", "Tiles", "stackedGrid"),
                               option("grid", "Grid again", "Never chosen", "nonsense")};
    const auto parsed = PosSettingsOption::listFromVariant(options);
    ASSERT_EQ(parsed.size(), 3);
    EXPECT_EQ(parsed[1].preview, PosSettingsPreview::stackedGrid);
    EXPECT_EQ(parsed[2].preview, PosSettingsPreview::list);
    EXPECT_EQ(PosSettingsChoicesRules::selectedIndex(options, "grid"), 1);
    EXPECT_EQ(PosSettingsChoicesRules::description(options, "grid"), "Tiles");
    EXPECT_EQ(PosSettingsChoicesRules::selectedIndex(options, "tabs"), -1);
    EXPECT_EQ(PosSettingsChoicesRules::description(options, "tabs"), "");
    // Numbers from QML may arrive as int or double; they still compare as numbers.
    const QVariantList counts{option(1, "One"), option(2, "Two")};
    EXPECT_EQ(PosSettingsChoicesRules::selectedIndex(counts, QVariant(2.0)), 1);
    for (auto preview : {PosSettingsPreview::list, PosSettingsPreview::grid, PosSettingsPreview::stacked,
                         PosSettingsPreview::stackedGrid, PosSettingsPreview::tabs, PosSettingsPreview::tabsGrid}) {
        EXPECT_EQ(settingsPreviewNamed(nameOf(preview)), preview);
    }
}

TEST(PosSettingsChoicesRules, SegmentsAreEnabledExactlyWhenTheRowCanChange) {
    const QVariantList options{option(true, "On"), option(false, "Off")};
    for (bool enabled : {true, false}) {
        const auto segments = PosSettingsChoicesRules::segments(options, enabled);
        ASSERT_EQ(segments.size(), 2);
        for (const auto& s : segments) {
            EXPECT_EQ(PosSegment::fromVariant(s).enabled, enabled);
            EXPECT_EQ(PosSegmentedControlRules::choosable(s, true), enabled);
        }
        EXPECT_EQ(PosSegment::fromVariant(segments[1]).label, "Off");
    }
}

TEST(PosSettingsChoicesRules, LongerLabelsMeasureWiderAndStackTheRow) {
    const QVariantList two{option(1, "On"), option(2, "Off")};
    const QVariantList five{option(1, "Automatic layout"), option(2, "Compact list view"),
                            option(3, "Large grid tiles"), option(4, "Stacked with tabs"),
                            option(5, "Everything at once")};
    const double shortWidest = PosSettingsChoicesRules::widestLabel(two, 1);
    const double longWidest = PosSettingsChoicesRules::widestLabel(five, 1);
    EXPECT_GT(shortWidest, 0);
    EXPECT_GT(longWidest, shortWidest * 3);
    EXPECT_GT(PosSettingsChoicesRules::widestLabel(two, 2), shortWidest * 1.5);
    EXPECT_TRUE(PosSettingsChoicesRules::oneLine(400, 2, shortWidest));
    EXPECT_FALSE(PosSettingsChoicesRules::oneLine(400, 5, longWidest));
}

TEST(PosSegmentedControlRules, SelectionAndTrackMeasures) {
    const QVariantList segments{QVariantMap{{"value", "a"}, {"label", "A"}},
                                QVariantMap{{"value", "b"}, {"label", "B"}, {"enabled", false}}};
    EXPECT_EQ(PosSegmentedControlRules::selectedIndex(segments, "b"), 1);
    EXPECT_EQ(PosSegmentedControlRules::selectedIndex(segments, "z"), -1);
    EXPECT_TRUE(PosSegmentedControlRules::choosable(segments[0], true));
    EXPECT_FALSE(PosSegmentedControlRules::choosable(segments[0], false));
    EXPECT_FALSE(PosSegmentedControlRules::choosable(segments[1], true));
    EXPECT_EQ(PosSegmentedControlRules::labelRole(true), "textStrong");
    EXPECT_EQ(PosSegmentedControlRules::labelRole(false), "textPlaceholder");
    EXPECT_EQ(PosSegmentedControlRules::trackHeight(true), 32);
    EXPECT_EQ(PosSegmentedControlRules::trackHeight(false), 36);
    // Two segments of 40 with 12 padding each side, plus the track's 2 + 2.
    EXPECT_EQ(PosSegmentedControlRules::fitWidth(500, 2, 40, true), 132);
    EXPECT_EQ(PosSegmentedControlRules::fitWidth(100, 2, 40, true), 100);
    EXPECT_EQ(PosSegmentedControlRules::fitWidth(500, 2, 40, false), 148);
    EXPECT_TRUE(PosSegmentedControlRules::thumbShadow(false, false));
    EXPECT_FALSE(PosSegmentedControlRules::thumbShadow(false, true));
    EXPECT_FALSE(PosSegmentedControlRules::thumbShadow(true, false));
}

TEST(PosSettingsInsetScope, RowsAndBleedRowsReadTheNearestInsetWithTheirOwnDefaults) {
    QQuickItem outside;
    EXPECT_EQ(PosSettingsInsetScope::rowsInsetOf(&outside), 16);
    EXPECT_EQ(PosSettingsInsetScope::bleedInsetOf(&outside), 0);

    PosSettingsInsetScope outer;
    outer.setInset(16);
    PosSettingsInsetScope inner;
    inner.setParentItem(&outer);
    inner.setInset(0);
    QQuickItem row;
    row.setParentItem(&inner);
    EXPECT_EQ(PosSettingsInsetScope::rowsInsetOf(&row), 0);
    EXPECT_EQ(PosSettingsInsetScope::bleedInsetOf(&row), 0);
    row.setParentItem(&outer);
    EXPECT_EQ(PosSettingsInsetScope::bleedInsetOf(&row), 16);

    int changes = 0;
    QObject::connect(&outer, &PosSettingsInsetScope::scopeDataChanged, [&] { ++changes; });
    outer.setInset(16);
    EXPECT_EQ(changes, 0);
    // Not-a-number never compares equal, so it always tells dependants.
    outer.setInset(std::nan(""));
    outer.setInset(std::nan(""));
    EXPECT_EQ(changes, 2);
}
