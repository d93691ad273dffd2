#include "shared/design_system/inputs/pos_hierarchy.h"
#include "shared/design_system/inputs/pos_hierarchy_lines.h"

#include <gtest/gtest.h>

#include <string>

using namespace norvek::ds;

namespace {

struct Rec {
    std::string key;
    std::optional<std::string> parent;
    std::string tag;
};

using Tree = PosHierarchy<Rec, std::string>;

Tree build(std::vector<Rec> items) {
    return Tree(
        items, [](const Rec& r) { return r.key; }, [](const Rec& r) { return r.parent; });
}

std::string keys(const std::vector<Rec>& items) {
    std::string out;
    for (const auto& r : items) out += r.key + r.tag;
    return out;
}

}  // namespace

TEST(PosHierarchy, BuildsRootsChildrenAndPaths) {
    const auto tree = build({{"A", {}, ""}, {"B", "A", ""}, {"C", "B", ""}, {"A", {}, "dup"}});
    EXPECT_EQ(keys(tree.roots()), "A");
    EXPECT_EQ(keys(tree.children("A")), "B");
    EXPECT_EQ(keys(tree.path("C")), "ABC");
    EXPECT_TRUE(tree.children("nope").empty());
    EXPECT_TRUE(tree.path("nope").empty());
}

TEST(PosHierarchy, SurvivesMissingParentsAndCycles) {
    struct Case {
        const char* name;
        std::vector<Rec> items;
        const char* roots;
        const char* childrenOfA;
    };
    const Case cases[] = {
        {"dangling parent", {{"B", "X", ""}, {"C", "B", ""}}, "B", ""},
        {"two-cycle and a child of it", {{"A", "B", ""}, {"B", "A", ""}, {"D", "A", ""}}, "ABD", ""},
        {"self parent and its child", {{"A", "A", ""}, {"B", "A", ""}}, "AB", ""},
        {"three-cycle", {{"A", "C", ""}, {"B", "A", ""}, {"C", "B", ""}}, "ABC", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tree = build(c.items);
        EXPECT_EQ(keys(tree.roots()), c.roots);
        EXPECT_EQ(keys(tree.children("A")), c.childrenOfA);
        for (const auto& item : c.items) EXPECT_FALSE(tree.path(item.key).empty());
    }
    const auto dangling = build({{"B", "X", ""}, {"C", "B", ""}});
    EXPECT_EQ(keys(dangling.children("B")), "C");
    EXPECT_EQ(keys(dangling.path("C")), "BC");
}

TEST(PosHierarchyLines, DrawsGuidesElbowAndStem) {
    const auto rootStem = PosHierarchyLines::segments(0, {}, false, true, 40);
    ASSERT_EQ(rootStem.size(), 1);
    EXPECT_EQ(rootStem[0], QLineF(17, 28, 17, 40));

    const auto lastChild = PosHierarchyLines::segments(2, {true, false}, true, false, 40);
    ASSERT_EQ(lastChild.size(), 3);
    EXPECT_EQ(lastChild[0], QLineF(17, 0, 17, 40));
    EXPECT_EQ(lastChild[1], QLineF(51, 0, 51, 20));
    EXPECT_EQ(lastChild[2], QLineF(51, 20, 60, 20));

    const auto middleChild = PosHierarchyLines::segments(1, {}, false, false, 40);
    ASSERT_EQ(middleChild.size(), 2);
    EXPECT_EQ(middleChild[0], QLineF(17, 0, 17, 40));
}
