#include "shared/design_system/dropdown/pos_dropdown_tokens.h"
#include "shared/design_system/dropdown/pos_dropdown_tree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace norvek::ds;

namespace {

std::vector<PosDropdownOption> labelled(int count) {
    std::vector<PosDropdownOption> out;
    for (int i = 0; i < count; ++i) out.push_back({QString::number(i), QStringLiteral("Option %1").arg(i)});
    return out;
}

// value -> parent value; "" means none.
PosDropdownTree treeOf(const std::vector<std::pair<QString, QString>>& nodes) {
    std::vector<PosDropdownOption> options;
    std::map<QString, QString> parents;
    for (const auto& [value, parent] : nodes) {
        options.push_back({value, value});
        parents[value] = parent;
    }
    return PosDropdownTree(options, {}, [parents](const QVariant& v) {
        const QString parent = parents.at(v.toString());
        return parent.isEmpty() ? QVariant() : QVariant(parent);
    });
}

QStringList shown(const PosDropdownTree& tree, const std::vector<PosDropdownRow>& rows) {
    QStringList out;
    for (const auto& row : rows) out << QStringLiteral("%1@%2").arg(tree.labelAt(row.option)).arg(row.depth);
    return out;
}

}  // namespace

TEST(PosDropdownTree, DecidesTheSearchBox) {
    auto unlabelled = labelled(8);
    unlabelled[3].hasText = false;
    struct Case {
        const char* name;
        std::vector<PosDropdownOption> options;
        bool tree;
        std::optional<bool> searchable;
        bool expected;
    } cases[] = {
        {"seven options", labelled(7), false, std::nullopt, false},
        {"eight labelled options", labelled(8), false, std::nullopt, true},
        {"eight with one unlabelled", unlabelled, false, std::nullopt, false},
        {"unlabelled but forced on", unlabelled, false, true, true},
        {"eight forced off", labelled(8), false, false, false},
        {"small tree", labelled(2), true, std::nullopt, true},
        {"tree forced off", labelled(2), true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PosDropdownTree tree(c.options, {},
                             c.tree ? PosDropdownTree::ParentOf([](const QVariant&) { return QVariant(); }) : nullptr);
        EXPECT_EQ(tree.searchFlag(c.searchable), c.expected);
    }
}

TEST(PosDropdownTree, LabelsComeFromTheLabelFunctionElseTheFirstOptionsText) {
    std::vector<PosDropdownOption> options{{"a", "Apple"}, {"a", "Second apple"}, {"b", "", false}, {"c", "Cherry"}};
    PosDropdownTree plain(options);
    EXPECT_EQ(plain.optionLabel("a"), "Apple");
    EXPECT_EQ(plain.optionLabel("b"), "");
    EXPECT_EQ(plain.optionLabel("missing"), "");
    PosDropdownTree named(options, [](const QVariant& v) { return v.toString().toUpper(); });
    EXPECT_EQ(named.optionLabel("b"), "B");
    EXPECT_EQ(named.optionLabel(QVariant()), "");
    // The duplicate is no row of its own.
    EXPECT_EQ(shown(plain, plain.rows({}, {})), (QStringList{"Apple@0", "@0", "Cherry@0"}));
}

TEST(PosDropdownTree, OrdersTheTreeAndTurnsCyclesAndMissingParentsIntoRoots) {
    const auto tree = treeOf({{"Fruit", ""},
                              {"Citrus", "Fruit"},
                              {"Lemon", "Citrus"},
                              {"Loop A", "Loop B"},
                              {"Loop B", "Loop A"},
                              {"Under loop", "Loop A"},
                              {"Orphan", "Gone"},
                              {"Berry", "Fruit"}});
    const auto rows = tree.rows({}, {});
    EXPECT_EQ(shown(tree, rows), (QStringList{"Fruit@0", "Citrus@1", "Lemon@2", "Berry@1", "Loop A@0", "Loop B@0",
                                              "Under loop@0", "Orphan@0"}));
    struct Case {
        size_t row;
        QList<bool> guides;
        bool isLast;
        bool childrenShown;
    } cases[] = {
        {0, {}, false, true},      // Fruit
        {1, {}, false, true},      // Citrus: Berry follows
        {2, {true}, true, false},  // Lemon: Fruit's branch goes on past it
        {3, {}, true, false},      // Berry
        {7, {}, true, false},      // Orphan: the last root
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(rows[c.row].guides, c.guides);
        EXPECT_EQ(rows[c.row].isLast, c.isLast);
        EXPECT_EQ(rows[c.row].childrenShown, c.childrenShown);
    }
    EXPECT_EQ(tree.pathText(2), "Fruit / Citrus / Lemon");
}

TEST(PosDropdownTree, SearchKeepsAncestorsAndWholeBranchesAndIgnoresFolding) {
    const auto tree = treeOf({{"Fruit", ""}, {"Citrus", "Fruit"}, {"Lemon", "Citrus"}, {"Bread", ""}});
    struct Case {
        const char* search;
        std::set<int> collapsed;
        QStringList expected;
    } cases[] = {
        {"", {}, {"Fruit@0", "Citrus@1", "Lemon@2", "Bread@0"}}, {"", {0}, {"Fruit@0", "Bread@0"}},
        {"", {1}, {"Fruit@0", "Citrus@1", "Bread@0"}},           {"lem", {}, {"Fruit@0", "Citrus@1", "Lemon@2"}},
        {"CIT", {}, {"Fruit@0", "Citrus@1", "Lemon@2"}},         {"  bread ", {}, {"Bread@0"}},
        {"lem", {0}, {"Fruit@0", "Citrus@1", "Lemon@2"}},        {"zzz", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        EXPECT_EQ(shown(tree, tree.rows(c.search, c.collapsed)), c.expected);
    }
}

TEST(PosDropdownTokens, MenuWidthShiftAndRowHeight) {
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    const qreal inf = std::numeric_limits<qreal>::infinity();
    struct Width {
        qreal field;
        qreal screen;
        qreal expected;
    } widths[] = {
        {150, 1280, 208},   {nan, 1280, 208}, {inf, 1280, 208}, {500, 1280, 500},
        {2000, 1280, 1240}, {300, 200, 160},  {10, 30, 0},
    };
    for (const auto& c : widths) {
        SCOPED_TRACE(c.field);
        EXPECT_DOUBLE_EQ(PosDropdownTokens::menuWidth(c.field, c.screen), c.expected);
    }
    struct Shift {
        qreal x;
        qreal width;
        qreal screen;
        qreal expected;
    } shifts[] = {
        {1200, 208, 1280, -148},
        {0, 208, 1280, 20},
        {100, 208, 1280, 0},
        {30, 160, 200, -10},
    };
    for (const auto& c : shifts) {
        SCOPED_TRACE(c.x);
        EXPECT_DOUBLE_EQ(PosDropdownTokens::menuShift(c.x, c.width, c.screen), c.expected);
    }
    EXPECT_DOUBLE_EQ(PosDropdownTokens::itemHeight(true, 1), 44);
    EXPECT_DOUBLE_EQ(PosDropdownTokens::itemHeight(false, 1), 38);
    EXPECT_DOUBLE_EQ(PosDropdownTokens::itemHeight(false, 3), std::ceil(13.5 * 3 * 1.2) + 10);
}

TEST(PosDropdownTokens, MenuOpensBelowUnlessAboveHasMoreRoom) {
    const QSizeF screen(1280, 720);
    EXPECT_EQ(PosDropdownTokens::menuRect({100, 100, 300, 44}, screen, 200), QRectF(100, 144, 300, 200));
    // Too little room below and more above: it opens upwards, kept 20 from the top.
    EXPECT_EQ(PosDropdownTokens::menuRect({100, 600, 300, 44}, screen, 700), QRectF(100, 20, 300, 580));
    // Too little room either way, more below: it opens below, cut 20 from the bottom.
    EXPECT_EQ(PosDropdownTokens::menuRect({100, 200, 300, 44}, screen, 700), QRectF(100, 244, 300, 456));
}

TEST(PosDropdownTokens, DisabledRowsAreFadedAndNeverHighlighted) {
    const PosPalette palette(PosBrightness::light, 0);
    const auto disabled = PosDropdownTokens::itemStyle(palette, false, true);
    EXPECT_NEAR(disabled.foreground.alphaF(), palette.textStrong().alphaF() * 0.58, 0.01);
    EXPECT_EQ(disabled.background.alpha(), 0);
    EXPECT_EQ(PosDropdownTokens::itemStyle(palette, true, true).background, palette.surfaceMuted());
    EXPECT_EQ(PosDropdownTokens::itemStyle(palette, true, false).background.alpha(), 0);
}
