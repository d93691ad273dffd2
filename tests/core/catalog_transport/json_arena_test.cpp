#include "core/catalog_transport/json_arena.h"

#include <gtest/gtest.h>

#include "core/catalog_transport/conditional_catalog.h"
#include "core/catalog_transport/graph_encoder.h"
#include "core/catalog_transport/json_text.h"
#include "core/catalog_transport/json_writer.h"
#include "core/catalog_transport/lazy_graph.h"
#include "support/catalogue_generator.h"

namespace norvek::catalog {
namespace {

std::string wideObject(int members) {
    std::string out = "{";
    for (int i = 0; i < members; ++i) out += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    return out + "}";
}

TEST(JsonArena, DecodesEveryValueInWrittenOrder) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    } cases[] = {
        {"scalar root", "-12", "-12"},
        {"text root", R"("a\"b\u00e9")", "\"a\\\"b\xC3\xA9\""},
        {"empty containers", R"({"a":[],"b":{},"c":[[]]})", R"({"a":[],"b":{},"c":[[]]})"},
        {"members keep their order", R"({"z":1,"a":2,"m":{"y":true,"b":null}})",
         R"({"z":1,"a":2,"m":{"y":true,"b":null}})"},
        {"a repeated key keeps its first place and last value", R"({"a":1,"b":2,"a":{"x":[3]},"c":4,"b":5})",
         R"({"a":{"x":[3]},"b":5,"c":4})"},
        {"repeated keys apart in nested objects", R"([{"k":1,"k":2},{"k":3},{"j":{"k":4,"k":5},"j":6}])",
         R"([{"k":2},{"k":3},{"j":6}])"},
        {"same key at several depths", R"({"k":{"k":{"k":[{"k":1}]}}})", R"({"k":{"k":{"k":[{"k":1}]}}})"},
        {"wide object", wideObject(40), wideObject(40)},
        {"numbers", "[1,-0.5,2.5e3,9223372036854775807,true,false]", "[1,-0.5,2500.0,9223372036854775807,true,false]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(encodeJsonText(decodeJsonText(c.text)), c.expected);
    }
}

TEST(JsonArena, FindsMembersOfSmallAndLargeObjectsByKey) {
    for (const int members : {3, 16, 17, 500}) {
        SCOPED_TRACE(members);
        const auto decoded = decodeJsonText(R"({"other":{"elsewhere":1},"o":)" + wideObject(members) + "}");
        auto& object = *decoded.asMap()->get("o").asMap();
        ASSERT_EQ(object.length(), static_cast<std::size_t>(members));
        for (int i = 0; i < members; ++i) {
            const auto key = "k" + std::to_string(i);
            ASSERT_TRUE(object.containsKey(key));
            ASSERT_EQ(object.get(key).asInt(), i);
            ASSERT_EQ(object.keyAt(static_cast<std::size_t>(i)), key);
        }
        // A key of another object, and one of no object at all.
        EXPECT_FALSE(object.containsKey("elsewhere"));
        EXPECT_TRUE(object.get("elsewhere").isNull());
        EXPECT_FALSE(object.containsKey("nowhere"));
    }
}

TEST(JsonArena, ViewsBehaveLikeOrdinaryMapsAndLists) {
    const auto decoded = decodeJsonText(R"({"list":[1,{"n":2}],"map":{"a":1,"b":2}})");
    auto& root = *decoded.asMap();
    // A container read twice is the same object, so a change through it shows through the parent.
    const auto map = root.get("map").asMap();
    EXPECT_EQ(root.get("map").asMap(), map);
    map->set("c", 3);
    EXPECT_EQ(encodeJsonText(decoded), R"({"list":[1,{"n":2}],"map":{"a":1,"b":2,"c":3}})");
    const auto list = root.get("list").asList();
    const auto inner = list->at(1).asMap();
    list->add("x");
    inner->set("n", 7);
    EXPECT_EQ(list->at(1).asMap(), inner);
    root.remove("map");
    EXPECT_EQ(encodeJsonText(decoded), R"({"list":[1,{"n":7},"x"]})");

    // Adding or removing keys behind an open iteration fails its next step; rewriting a key does not.
    const auto other = decodeJsonText(R"({"a":1,"b":2})").asMap();
    auto keys = other->keys();
    auto it = keys.begin();
    other->set("a", 5);
    EXPECT_EQ(*it, "a");
    other->set("z", 1);
    EXPECT_THROW(++it, ConcurrentModificationError);
    EXPECT_TRUE(other->remove("missing").isNull());

    const auto numbers = decodeJsonText("[1,2,3]").asList();
    EXPECT_THROW(numbers->at(3), std::out_of_range);
    EXPECT_THROW(numbers->setLength(-1), std::out_of_range);
    numbers->setLength(1);
    EXPECT_EQ(encodeJsonText(numbers), "[1]");
    numbers->setLength(0);
    EXPECT_EQ(numbers->length(), 0u);
}

TEST(JsonArena, LargeDocumentsReadTheSameThroughEveryPath) {
    // Large enough for mapped blocks; decoded twice so that the second decode reuses the first's
    // freed blocks, whose old contents must not show through.
    const auto reply = paddedJsonText(testing::generatedCatalogueReply({.products = 4'000}));
    ASSERT_GT(reply.size(), 4u << 20);
    std::string first;
    {
        const auto decoded = decodeJsonText(reply);
        EXPECT_NO_THROW(validateCompleteCatalogRecovery(decoded));
        first = encodeJsonText(decoded);
    }
    const auto decoded = decodeJsonText(std::string_view(reply));
    EXPECT_EQ(encodeJsonText(decoded), first);
    // The JSON-DAG form of the same value opens to the same text.
    const auto viaGraph = LazyGraph(validateGraphText(graphDocumentJson(encodeCurrentGraph(decoded)))).open();
    EXPECT_EQ(encodeJsonText(viaGraph), first);
}

}  // namespace
}  // namespace norvek::catalog
