#include "shared/design_system/tables/pos_grouped_table_controls.h"
#include "shared/design_system/tables/pos_grouped_table_rules.h"
#include "shared/design_system/tables/pos_record_table_controller.h"
#include "shared/design_system/tables/pos_table_selection.h"
#include "shared/design_system/tables/pos_table_toolbar_layout.h"

#include <gtest/gtest.h>

#include <limits>

using namespace norvek::ds;

TEST(PosGroupedTable, ChoosesWideFromTheBreakpointOfItsRoute) {
    struct Case {
        const char* name;
        bool dialog;
        bool selectable;
        bool menus;
        int columns;
        double width;
        bool wide;
    } cases[] = {
        {"page 759", false, false, false, 6, 759, false},
        {"page 760", false, false, false, 6, 760, true},
        {"page ignores slots", false, true, true, 9, 760, true},
        {"dialog 2 columns with selection at 268", true, true, false, 2, 268, true},
        {"dialog 2 columns with selection at 267", true, true, false, 2, 267, false},
        {"dialog with row menus needs 314", true, true, true, 2, 313, false},
        {"dialog with row menus at 314", true, true, true, 2, 314, true},
        {"not a number", false, false, false, 2, std::numeric_limits<double>::quiet_NaN(), false},
        {"unbounded", false, false, false, 2, std::numeric_limits<double>::infinity(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double b = PosGroupedTableRules::breakpoint(c.dialog, c.selectable, c.menus, c.columns);
        EXPECT_EQ(PosGroupedTableRules::wide(c.width, b), c.wide) << b;
    }
    EXPECT_EQ(PosGroupedTableRules::breakpoint(true, true, false, 2), 268);
    EXPECT_EQ(PosGroupedTableRules::breakpoint(true, true, true, 2), 314);
}

TEST(PosGroupedTable, SelectAllMarkFollowsSelectedOfTotal) {
    struct Case {
        int selected;
        int total;
        const char* mark;
    } cases[] = {{3, 5, "partial"}, {5, 5, "all"}, {6, 5, "all"}, {0, 5, "none"}, {0, 0, "none"}, {1, 0, "partial"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark);
        EXPECT_EQ(PosGroupedTableRules::selectionMark(c.selected, c.total), c.mark);
    }
}

TEST(PosGroupedTable, ARowWithFewerCellsThanColumnsShowsEmptyCells) {
    const QVariantList cells{"A-1001", "Paid"};
    EXPECT_EQ(PosGroupedTableRules::cellText(PosGroupedTableRules::cellAt(cells, 1)), "Paid");
    for (int column : {2, 5, -1}) {
        SCOPED_TRACE(column);
        const QVariant cell = PosGroupedTableRules::cellAt(cells, column);
        EXPECT_FALSE(cell.isValid());
        EXPECT_EQ(PosGroupedTableRules::cellText(cell), "");
    }
    EXPECT_FALSE(PosGroupedTableRules::cellAt({}, 0).isValid());
}

TEST(PosGroupedTable, CompactRowsLineUpWithTheChevrons) {
    struct Case {
        bool wide;
        bool tappable;
        bool anyTappable;
        const char* slot;
    } cases[] = {
        {false, true, true, "chevron"}, {false, false, true, "space"}, {false, false, false, ""},
        {true, true, true, ""},         {true, false, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(PosGroupedTableRules::trailingSlot(c.wide, c.tappable, c.anyTappable), c.slot);
    }
    EXPECT_TRUE(PosGroupedTableRules::anyTappable({QVariantMap{{"tappable", false}}, QVariantMap{{"tappable", true}}}));
    EXPECT_FALSE(PosGroupedTableRules::anyTappable({QVariantMap{{"tappable", false}}}));
    EXPECT_TRUE(PosGroupedTableRules::anyTappable({QVariantMap{{"record", false}}}));
}

TEST(PosGroupedTable, MessageKindsDecideIconAndAction) {
    struct Case {
        const char* kind;
        int icon;
        bool action;
    } cases[] = {
        {"loading", 0, false}, {"error", 0xF0036, true}, {"empty", 0xF004A, true}, {"noResults", 0xF0085, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(PosGroupedTableRules::messageIcon(c.kind), c.icon);
        EXPECT_EQ(PosGroupedTableRules::messageShowsAction(c.kind), c.action);
    }
    EXPECT_EQ(PosGroupedTableRules::messageDetail("   "), "");
    EXPECT_EQ(PosGroupedTableRules::messageDetail(" Try again. "), "Try again.");
}

TEST(PosGroupedTable, ColumnsShareTheWidthByFlexAfterTheGaps) {
    const QVariantList columns{QVariantMap{{"flex", 3}}, QVariantMap{{"flex", 2}}, QVariantMap{{"flex", 1}}};
    // 628 - 2 gaps of 14 = 600 shared 3:2:1.
    EXPECT_DOUBLE_EQ(PosGroupedTableRules::columnWidth(columns, 0, 628), 300);
    EXPECT_DOUBLE_EQ(PosGroupedTableRules::columnWidth(columns, 2, 628), 100);
    EXPECT_DOUBLE_EQ(PosGroupedTableRules::columnX(columns, 2, 628), 300 + 14 + 200 + 14);
}

TEST(PosGroupedTableControls, PagerReadsTheShownRange) {
    struct Case {
        int page;
        int pageSize;
        int total;
        bool enabled;
        const char* label;
        bool previous;
        bool next;
    } cases[] = {
        {2, 50, 230, true, "51–100 of 230", true, true},    {1, 50, 0, true, "0–0 of 0", false, false},
        {3, 100, 230, true, "201–230 of 230", true, false}, {1, 50, 230, true, "1–50 of 230", false, true},
        {2, 50, 230, false, "51–100 of 230", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(PosGroupedTableControls::pagerLabel(c.page, c.pageSize, c.total), QString::fromUtf8(c.label));
        EXPECT_EQ(PosGroupedTableControls::previousActive(c.enabled, c.page), c.previous);
        EXPECT_EQ(PosGroupedTableControls::nextActive(c.enabled, c.page, c.pageSize, c.total), c.next);
    }
}

TEST(PosGroupedTableControls, ToolbarAndFilterButton) {
    EXPECT_FALSE(PosGroupedTableControls::toolbarWide(859));
    EXPECT_TRUE(PosGroupedTableControls::toolbarWide(860));
    struct Case {
        int count;
        const char* tooltip;
        bool badge;
    } cases[] = {{0, "Filters", false}, {2, "Filters (2)", true}, {-1, "Filters", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tooltip);
        EXPECT_EQ(PosGroupedTableControls::filterTooltip(c.count), c.tooltip);
        EXPECT_EQ(PosGroupedTableControls::filterBadge(c.count), c.badge);
    }
}

namespace {

QStringList kinds(const QVariantList& entries) {
    QStringList out;
    for (const QVariant& e : entries) out << e.toMap().value("kind").toString();
    return out;
}

}  // namespace

TEST(PosGroupedTableControls, MenuEntriesInOrder) {
    const QVariantList sorts{QVariantMap{{"value", "newest"}, {"label", "Newest first"}},
                             QVariantMap{{"value", "total"}, {"label", "Highest total"}}};
    const QVariantList options{QVariantMap{{"label", "Show voided"}, {"checked", true}}};

    const auto full =
        PosGroupedTableControls::menuEntries(sorts, "total", options, 100, true, true, false, "Export CSV", true);
    EXPECT_EQ(kinds(full), (QStringList{"sort", "sort", "divider", "option", "divider", "pageSize", "pageSize",
                                        "pageSize", "pageSize", "divider", "export"}));
    EXPECT_FALSE(full[0].toMap()["checked"].toBool());
    EXPECT_TRUE(full[1].toMap()["checked"].toBool());
    EXPECT_TRUE(full[3].toMap()["checked"].toBool());
    EXPECT_EQ(full[6].toMap()["label"], "100 per page");
    EXPECT_TRUE(full[6].toMap()["checked"].toBool());
    EXPECT_EQ(full[6].toMap()["key"], "grouped-table-page-size-100");

    const auto sizesOnly = PosGroupedTableControls::menuEntries({}, {}, {}, 50, true, false, false, {}, false);
    EXPECT_EQ(sizesOnly[0].toMap()["label"], "50 per page") << "no divider before the first page size";

    const auto inDialog = PosGroupedTableControls::menuEntries(sorts, {}, {}, 50, false, true, true, "Export", true);
    EXPECT_FALSE(kinds(inDialog).contains("export"));
    const auto noAction = PosGroupedTableControls::menuEntries(sorts, {}, {}, 50, false, true, false, "Export", false);
    EXPECT_EQ(noAction.last().toMap()["kind"], "export");
    EXPECT_FALSE(noAction.last().toMap()["enabled"].toBool());

    EXPECT_FALSE(PosGroupedTableControls::reportsChoice(full[6], 100)) << "the current page size does nothing";
    EXPECT_TRUE(PosGroupedTableControls::reportsChoice(full[5], 100));
    EXPECT_TRUE(PosGroupedTableControls::reportsChoice(full[1], 100)) << "the current sort is reported again";
}

TEST(PosTableSelection, SelectsTheVisibleRows) {
    struct Case {
        const char* name;
        QStringList visible;
        QStringList selected;
        QVariant value;
        QStringList toggled;
    } cases[] = {
        {"mixed", {"a", "b"}, {"a"}, QVariant::fromValue(nullptr), {"a", "b"}},
        {"all and more", {"a", "b"}, {"a", "b", "c"}, true, {"c"}},
        {"none", {"a", "b"}, {}, false, {"a", "b"}},
        {"no visible rows", {}, {"a"}, false, {"a"}},
        {"one card off", {"o1"}, {"o7"}, false, {"o7", "o1"}},
        {"one card on", {"o1"}, {"o7", "o1"}, true, {"o7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QVariant value = PosTableSelection::value(c.visible, c.selected);
        EXPECT_EQ(value.isNull(), c.value.isNull());
        if (!c.value.isNull()) {
            EXPECT_EQ(value.toBool(), c.value.toBool());
        }
        EXPECT_EQ(PosTableSelection::toggleRows(c.visible, c.selected), c.toggled);
    }
    EXPECT_FALSE(PosTableSelection::active(true, {}));
}

TEST(PosTableToolbarLayout, OneLineWhileTheSearchKeepsItsRoom) {
    struct Case {
        double actions;
        bool fits;
        double search;
        double height;
        double actionsY;
    } cases[] = {{300, true, 260, 44, 0}, {420, false, 600, 44 + 8 + 40, 52}, {410, true, 180, 44, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.actions);
        EXPECT_EQ(PosTableToolbarLayout::fits(600, c.actions), c.fits);
        EXPECT_EQ(PosTableToolbarLayout::searchWidth(600, c.actions), c.search);
        EXPECT_EQ(PosTableToolbarLayout::height(600, c.actions, 44, 40), c.height);
        EXPECT_EQ(PosTableToolbarLayout::actionsX(600, c.actions), 600 - c.actions);
        EXPECT_EQ(PosTableToolbarLayout::actionsY(600, c.actions, 44, c.fits ? 44 : 40), c.actionsY);
    }
}

TEST(PosRecordTableController, StartsEmptyAndTakesSortsFromMenuValues) {
    PosRecordTableController controller;
    EXPECT_EQ(controller.query(), "");
    EXPECT_TRUE(controller.sorts().isEmpty());
    int changes = 0;
    QObject::connect(&controller, &PosRecordTableController::changed, [&] { ++changes; });
    controller.setSorts({PosRecordSort::fromMenuValue("name:asc:x", false)});
    controller.setQuery("mug");
    controller.setQuery("mug");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(controller.sorts().front().column, "name");
}
