#include "shared/design_system/pages/pos_page_rules.h"

#include <gtest/gtest.h>

using namespace norvek::ds;

TEST(PosPageRules, HeaderAndBottomBarSwitchAt900) {
    struct Case {
        double width;
        bool beside;
    } cases[] = {{899, false}, {900, true}, {1280, true}, {600, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(PosPageRules::headerActionsBeside(c.width), c.beside);
        EXPECT_EQ(PosPageRules::bottomBarRow(c.width), c.beside);
    }
    EXPECT_EQ(PosPageRules::bottomBarButtonWidth(900, 2), 446) << "half the width less 4";
    EXPECT_EQ(PosPageRules::bottomBarButtonWidth(899, 2), 899);
}

TEST(PosEditorPage, ActionsMoveWithTheHeaderAndTheWidth) {
    struct Case {
        const char* name;
        bool actions;
        bool floating;
        double width;
        bool rail;
        const char* placement;
        bool compact;
    } cases[] = {
        {"opened", true, false, 1100, true, "header", false},
        {"1100 with rail", true, true, 1100, true, "rail", false},
        {"1100 without rail", true, true, 1100, false, "bottom", false},
        {"950 with rail", true, true, 950, true, "bottom", false},
        {"800", true, true, 800, true, "bottom", true},
        {"no actions", false, true, 800, true, "none", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PosPageRules::editorPlacement(c.actions, c.floating, c.width, c.rail), c.placement);
        EXPECT_EQ(PosPageRules::editorActionsCompact(c.width), c.compact);
    }
    EXPECT_TRUE(PosPageRules::editorWide(1000));
    EXPECT_FALSE(PosPageRules::editorWide(999));
}

TEST(PosEditorPage, TheRailRidesUnderTheViewportTopUntilTheColumnsEnd) {
    struct Case {
        const char* name;
        double top;
        double columns;
        double rail;
        double viewport;
        double y;
    } cases[] = {
        {"columns below the line", 100, 1500, 400, 700, 0},
        {"at the line", 12, 1500, 400, 700, 0},
        {"scrolled 300 past", -288, 1500, 400, 700, 300},
        {"stops at the bottom", -2000, 1500, 400, 700, 1100},
        {"rail taller than the viewport", -288, 1500, 700, 700, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PosPageRules::stickyRailY(c.top, c.columns, c.rail, c.viewport), c.y);
    }
    EXPECT_EQ(PosPageRules::editorBodyWidth(1100 - 64), 1100 - 64 - 340);
}

TEST(PosFormStepProgress, NamesTheStepAndCounts) {
    const QStringList steps{"Production quantity", "Confirm & update stock"};
    EXPECT_EQ(PosPageRules::stepName(steps, 1), "CONFIRM & UPDATE STOCK");
    EXPECT_EQ(PosPageRules::stepCounter(1, 2), "2 OF 2");
    EXPECT_EQ(PosPageRules::stepHint(steps, 0), "Production quantity, 1 of 2");
    EXPECT_TRUE(PosPageRules::stepFilled(1, 1));
    EXPECT_FALSE(PosPageRules::stepFilled(1, 0));
}

TEST(PosTaskRow, StatusMovesRightFrom440AndTheLabelReadsInOrder) {
    EXPECT_FALSE(PosPageRules::taskRowWide(439));
    EXPECT_TRUE(PosPageRules::taskRowWide(440));
    struct Case {
        bool required;
        const char* hint;
        const char* label;
    } cases[] = {
        {true, "Sync now", "Device sync, required, Review, Sync now"},
        {false, "", "Device sync, Review"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(PosPageRules::taskLabel("Device sync", c.required, "Review", c.hint), c.label);
    }
    EXPECT_EQ(PosPageRules::taskTitleRole(true, false), "textMuted");
    EXPECT_EQ(PosPageRules::taskStatusRole(false, true), "success");
    EXPECT_EQ(PosPageRules::sectionTitleSize(true), 15);
    EXPECT_FALSE(PosPageRules::sectionCard(true));
}
