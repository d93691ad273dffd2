#include "core/catalog_transport/lazy_graph.h"

#include <gtest/gtest.h>

#include "core/catalog_transport/graph_encoder.h"
#include "core/catalog_transport/json_text.h"
#include "core/catalog_transport/json_writer.h"
#include "core/common/pos_exception.h"
#include "support/failure_message.h"

namespace norvek::catalog {
namespace {

// {"a": {"b": {"c": [1, 2]}, "s": [3], "d": [1, 2]}, "x": 7, "d": [1, 2]}: the list [1, 2] is one
// node referenced three times.
constexpr const char* kThreeLevels =
    R"({"format":"norvek-json-dag","version":1,"root":14,"nodes":[)"
    R"([0,1],[0,2],[1,0,1],[0,"c"],[2,3,2],[0,"b"],[0,3],[1,6],[0,"s"],[0,"d"],[2,5,4,8,7,9,2],)"
    R"([0,"a"],[0,7],[0,"x"],[2,11,10,13,12,9,2]]})";

JsonData openText(const char* text) { return LazyGraph(validateGraphText(text)).open(); }

std::string failureOf(const JsonData& value) {
    return testing::failureMessage<core::FormatError>([&] { encodeCurrentGraph(value); });
}

TEST(LazyGraph, ScalarRootOpensAsTheScalar) {
    const auto root = openText(R"({"format":"norvek-json-dag","version":1,"root":0,"nodes":[[0,"only"]]})");
    ASSERT_TRUE(root.isString());
    EXPECT_EQ(root.asString(), "only");
}

TEST(LazyGraph, ReadsWithoutExpandingAndHandsOutTheSameChildViews) {
    auto root = openText(kThreeLevels).asMap();
    EXPECT_EQ(root->keyList(), (std::vector<std::string>{"a", "x", "d"}));
    EXPECT_EQ(root->get("x").asInt(), 7);
    EXPECT_TRUE(root->get("missing").isNull());
    const auto a = root->get("a");
    EXPECT_TRUE(a.identical(root->get("a")));
    root->set("x", 8);  // materialises: the copy holds the same child view
    EXPECT_TRUE(a.identical(root->get("a")));
    EXPECT_EQ(encodeJsonText(JsonData(root)), R"({"a":{"b":{"c":[1,2]},"s":[3],"d":[1,2]},"x":8,"d":[1,2]})");
}

TEST(LazyGraph, KeyIterationFailsOnlyWhenTheKeySetChanges) {
    struct Case {
        const char* name;
        std::function<void(JsonMap&)> change;
        bool fails;
    } cases[] = {
        {"write existing key", [](JsonMap& m) { m.set("x", 1); }, false},
        {"add key", [](JsonMap& m) { m.set("new", 1); }, true},
        {"remove key", [](JsonMap& m) { m.remove("x"); }, true},
        {"remove absent key", [](JsonMap& m) { m.remove("nope"); }, false},
        {"clear", [](JsonMap& m) { m.clear(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = openText(kThreeLevels).asMap();
        auto keys = root->keys();
        auto it = keys.begin();
        EXPECT_EQ(*it, "a");
        c.change(*root);
        if (c.fails) {
            EXPECT_THROW(++it, ConcurrentModificationError);
        } else {
            EXPECT_NO_THROW(++it);
        }
    }
}

TEST(LazyGraph, NoOpChangesLeaveViewsClean) {
    auto root = openText(kThreeLevels).asMap();
    root->remove("absent");
    root->get("a").asMap()->get("b").asMap()->clear();  // not empty: dirties b, a and the root
    EXPECT_TRUE(std::dynamic_pointer_cast<LazyMap>(root)->isDirty());

    auto fresh = openText(kThreeLevels).asMap();
    auto list = fresh->get("d").asList();
    auto* listView = dynamic_cast<LazyList*>(list.get());
    list->setLength(2);
    EXPECT_FALSE(listView->isDirty());
    EXPECT_FALSE(std::dynamic_pointer_cast<LazyMap>(fresh)->isDirty());
    list->setLength(0);
    EXPECT_TRUE(listView->isDirty());
    EXPECT_EQ(list->length(), 0u);
    EXPECT_THROW(list->setLength(-1), std::out_of_range);
    EXPECT_THROW(list->at(0), std::out_of_range);

    auto emptyMap = openText(R"({"format":"norvek-json-dag","version":1,"root":0,"nodes":[[2]]})").asMap();
    emptyMap->clear();
    EXPECT_FALSE(std::dynamic_pointer_cast<LazyMap>(emptyMap)->isDirty());
}

TEST(LazyGraph, DeepChangeDirtiesEnclosingViewsAndReencodingCopiesCleanSiblings) {
    auto graph = validateGraphText(kThreeLevels);
    auto root = LazyGraph(graph).open().asMap();
    auto a = root->get("a").asMap();
    auto b = a->get("b").asMap();
    auto s = a->get("s");
    auto y = root->get("d");
    b->get("c").asList()->set(0, 5);
    EXPECT_TRUE(std::dynamic_pointer_cast<LazyMap>(b)->isDirty());
    EXPECT_TRUE(std::dynamic_pointer_cast<LazyMap>(a)->isDirty());
    EXPECT_TRUE(std::dynamic_pointer_cast<LazyMap>(root)->isDirty());
    EXPECT_FALSE(dynamic_cast<LazyList*>(s.asList().get())->isDirty());
    EXPECT_FALSE(dynamic_cast<LazyList*>(y.asList().get())->isDirty());

    const auto encoded = encodeCurrentGraph(JsonData(root));
    EXPECT_EQ(encodeJsonText(LazyGraph(encoded).open()),
              R"({"a":{"b":{"c":[5,2]},"s":[3],"d":[1,2]},"x":7,"d":[1,2]})");
}

TEST(LazyGraph, ReencodingAnUntouchedGraphKeepsValuesAndSharing) {
    const auto graph = validateGraphText(kThreeLevels);
    const auto again = encodeCurrentGraph(LazyGraph(graph).open());
    EXPECT_EQ(again.nodeCount(), graph.nodeCount());
    EXPECT_EQ(encodeJsonText(LazyGraph(again).open()), encodeJsonText(LazyGraph(graph).open()));
}

TEST(EncodeCurrentGraph, SharesEqualNodesAndTheSameObject) {
    auto shared = PlainJsonList::make({1, 1.0, "1"});
    auto value = PlainJsonMap::make({{"p", shared}, {"q", shared}, {"r", PlainJsonList::make({1, 1.0, "1"})}});
    const auto graph = encodeCurrentGraph(JsonData(value));
    // Integers and fraction-written numbers stay distinct; the three equal lists become one node.
    EXPECT_EQ(graph.nodeCount(), 8u);
    EXPECT_EQ(graphDocumentJson(graph),
              R"({"format":"norvek-json-dag","version":1,"root":7,"nodes":[[0,"p"],[0,1],[0,1.0],[0,"1"],)"
              R"([1,1,2,3],[0,"q"],[0,"r"],[2,0,4,5,4,6,4]]})");
}

TEST(EncodeCurrentGraph, RefusesWhatIsNotAnAcyclicJsonTree) {
    auto selfMap = std::make_shared<PlainJsonMap>();
    selfMap->set("me", selfMap);
    auto deep = JsonData(0);
    for (int i = 0; i < 128; ++i) deep = PlainJsonList::make({deep});
    auto chain = JsonData(0);
    for (int i = 0; i < 23; ++i) chain = PlainJsonList::make({chain, chain});
    struct Case {
        const char* name;
        JsonData value;
        const char* expected;
    } cases[] = {
        {"map containing itself", selfMap, "cycle"},
        {"nonfinite number", PlainJsonList::make({std::numeric_limits<double>::infinity()}), "nonfinite"},
        {"129 levels", deep, "depth"},
        {"expanded doubling chain", chain, "expansion limit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureOf(c.value), c.expected);
    }
    selfMap->clear();  // break the cycle so the test does not leak
}

}  // namespace
}  // namespace norvek::catalog
