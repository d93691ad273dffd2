#include "shared/design_system/inputs/pos_form_field_layout.h"

#include <gtest/gtest.h>

using namespace norvek::ds;
using Kind = PosFormChild::Kind;

namespace {
const PosFormChild kShort{Kind::TextField};
const PosFormChild kArea{Kind::TextField, false, 3, 5};
const PosFormChild kFill{Kind::TextField, true};
const PosFormChild kTile{Kind::CheckboxTile};
const PosFormChild kDropdown{Kind::Other};
}  // namespace

TEST(PosFormFieldLayout, GridPairsShortFieldsFromItsBreakpoint) {
    struct Case {
        qreal width;
        std::vector<PosFormChild> children;
        std::vector<qreal> expected;
    } cases[] = {
        {600, {kShort, kShort, kArea, kFill, kDropdown, kTile}, {290, 290, 600, 600, 290, 600}},
        {500, {kShort, kShort, kArea, kDropdown}, {500, 500, 500, 500}},
        {532, {kShort, kShort}, {256, 256}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(posFormGridWidths(c.width, 532, c.children), c.expected);
    }
    const auto cells = posFlowCells({290, 290, 600}, {56, 56, 56}, 600, 20, 20);
    EXPECT_EQ(cells[1], (PosFormCell{310, 0, 290, 0}));
    EXPECT_EQ(cells[2], (PosFormCell{0, 76, 600, 1}));
}

TEST(PosFormFieldLayout, PickerGridNeverLeavesAHalfFieldAlone) {
    const std::vector<PosFormChild> five(5, kShort);
    struct Case {
        const char* name;
        qreal width;
        qreal scale;
        std::set<int> full;
        std::vector<qreal> expected;
    } cases[] = {
        {"five short", 400, 1, {}, {195, 195, 195, 195, 400}},
        {"third full", 400, 1, {2}, {195, 195, 400, 195, 195}},
        {"large text", 500, 2, {}, {500, 500, 500, 500, 500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(posPickerGridWidths(c.width, c.scale, five, c.full), c.expected);
    }
    EXPECT_EQ(posPickerGridWidths(400, 1, {kShort, kArea, kShort, kShort}), (std::vector<qreal>{400, 400, 195, 195}));
}

TEST(PosFormFieldLayout, ChoicesGroupAndColumns) {
    const auto grouped = posGroupFormChoices({kShort, kTile, kTile, kTile, kShort, kTile});
    EXPECT_EQ(grouped, (std::vector<std::vector<int>>{{0}, {1, 2, 3}, {4}, {5}}));
    EXPECT_EQ(posChoiceGroupColumns(1, 900), 1);
    EXPECT_EQ(posChoiceGroupChildWidth(2, 540), 260);
    EXPECT_EQ(posChoiceGroupChildWidth(2, 539), 539);
    EXPECT_EQ(posFormColumnGap(false), 20);
    EXPECT_EQ(posFormColumnGap(true), 14);
}
