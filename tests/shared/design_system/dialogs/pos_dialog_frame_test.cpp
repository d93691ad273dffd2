#include "shared/design_system/dialogs/pos_dialog_frame.h"

#include <gtest/gtest.h>

using namespace norvek::ds;

TEST(PosDialogFrame, WidthFollowsChoicesThenSizeThenConstraints) {
    struct Case {
        const char* name;
        std::optional<int> choiceCount;
        std::optional<PosDialogSize> size;
        std::optional<PosDialogConstraints> constraints;
        double screenWidth;
        double expected;
    } cases[] = {
        {"three choices", 3, PosDialogSize::workflow, {}, 1280, 600},
        {"two choices", 2, PosDialogSize::workflow, {}, 1280, 420},
        {"compact", {}, PosDialogSize::compact, {}, 1280, 420},
        {"medium is compact's width", {}, PosDialogSize::medium, {}, 1280, 420},
        {"selection", {}, PosDialogSize::selection, {}, 1280, 760},
        {"picker", {}, PosDialogSize::picker, {}, 1280, 960},
        {"nothing given", {}, {}, {}, 1280, 420},
        {"max width 420", {}, {}, PosDialogConstraints{.maxWidth = 420}, 1280, 420},
        {"max width 421", {}, {}, PosDialogConstraints{.maxWidth = 421}, 1280, 1200},
        {"max width 421 on a small screen", {}, {}, PosDialogConstraints{.maxWidth = 421}, 1000, 960},
        {"workflow on 1000", {}, PosDialogSize::workflow, {}, 1000, 960},
        {"never below zero", {}, PosDialogSize::workflow, {}, 20, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(posStandardDialogBox(c.choiceCount, c.size, c.constraints, c.screenWidth).width, c.expected);
    }
}

TEST(PosDialogFrame, HeightLimitsComeFromConstraints) {
    const auto box = posStandardDialogBox({}, PosDialogSize::compact,
                                          PosDialogConstraints{.minHeight = 200, .maxHeight = 500}, 1280);
    EXPECT_EQ(box, (PosDialogBox{420, 200, 500}));
    EXPECT_TRUE(std::isinf(posStandardDialogBox({}, {}, {}, 1280).maxHeight));
}

TEST(PosDialogFrame, ThemeInsetReplacesTheDefault) {
    EXPECT_EQ(posStandardDialogBox({}, PosDialogSize::workflow, {}, 1000, 100).width, 900);
}

TEST(PosDialogFrame, NarrowBelow640) {
    EXPECT_TRUE(posIsNarrowScreen(639));
    EXPECT_FALSE(posIsNarrowScreen(640));
}

TEST(PosDialogFrame, QmlWidthReadsNamesAndSentinels) {
    PosDialogFrame frame;
    EXPECT_EQ(frame.dialogWidth(3, "compact", -1, 1280), 600);
    EXPECT_EQ(frame.dialogWidth(-1, "workflow", -1, 1000), 960);
    EXPECT_EQ(frame.dialogWidth(-1, "", 421, 1280), 1200);
    EXPECT_EQ(frame.dialogWidth(-1, "", -1, 1280), 420);
    EXPECT_EQ(frame.sharedActionWidth(600, 2, 12), 294);
}

TEST(PosDialogFrame, BottomSheetShrinksByTheKeyboard) {
    EXPECT_EQ(posBottomSheetMaxHeight(900, 0), 840);
    EXPECT_EQ(posBottomSheetMaxHeight(900, 376), 464);
    EXPECT_EQ(posBottomSheetMaxHeight(50, 0), 0);
}
