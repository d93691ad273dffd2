#include "core/catalog_transport/validated_graph.h"

#include <gtest/gtest.h>

#include "core/common/pos_exception.h"
#include "support/failure_message.h"

namespace norvek::catalog {
namespace {

std::string doc(const std::string& nodes, int root) {
    return R"({"format":"norvek-json-dag","version":1,"root":)" + std::to_string(root) + R"(,"nodes":)" + nodes + "}";
}

std::string failureOf(const std::string& text) {
    return testing::failureMessage<core::FormatError>([&] { validateGraphText(text); });
}

// A chain of arrays above [0,0], each referring to the one below twice: 2^(n+1)-1 values.
std::string doublingChain(int arrays) {
    std::string nodes = "[[0,0]";
    for (int i = 1; i <= arrays; ++i) nodes += ",[1," + std::to_string(i - 1) + "," + std::to_string(i - 1) + "]";
    return doc(nodes + "]", arrays);
}

std::string nestedArrays(int arrays) {
    std::string nodes = "[[0,0]";
    for (int i = 1; i <= arrays; ++i) nodes += ",[1," + std::to_string(i - 1) + "]";
    return doc(nodes + "]", arrays);
}

TEST(ValidateGraph, AnswersTheFirstFaultWithItsWord) {
    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    } cases[] = {
        {"single null", doc("[[0,null]]", 0), testing::kNoFailure},
        {"lone empty array", doc("[[1]]", 0), testing::kNoFailure},
        {"lone empty object", doc("[[2]]", 0), testing::kNoFailure},
        {"worked example", doc(R"([[0,"a"],[0,1],[1,1,1],[0,"b"],[2,0,2,3,0]])", 4), testing::kNoFailure},
        {"not an object", "[1]", "envelope"},
        {"extra member", R"({"format":"norvek-json-dag","version":1,"root":0,"nodes":[[0,1]],"x":1})", "envelope"},
        {"version 1.0", R"({"format":"norvek-json-dag","version":1.0,"root":0,"nodes":[[0,1]]})", "envelope"},
        {"version 2", R"({"format":"norvek-json-dag","version":2,"root":0,"nodes":[[0,1]]})", "envelope"},
        {"wrong format", R"({"format":"norvek-json-da","version":1,"root":0,"nodes":[[0,1]]})", "envelope"},
        {"root missing", R"({"format":"norvek-json-dag","version":1,"rot":0,"nodes":[[0,1]]})", "envelope"},
        {"nodes not a list", doc("{}", 0), "root/nodes"},
        {"no nodes", doc("[]", -1), "root/nodes"},
        {"root 1.0", R"({"format":"norvek-json-dag","version":1,"root":0.0,"nodes":[[0,1]]})", "root/nodes"},
        {"root not last", doc(R"([[0,1],[1,0],[1,1]])", 1), "root/nodes"},
        {"node not a list", doc("[5]", 0), "node"},
        {"empty node", doc("[[]]", 0), "node"},
        {"fraction tag", doc("[[0.0,1]]", 0), "node"},
        {"scalar of three", doc("[[0,1,2]]", 0), "scalar arity"},
        {"scalar holding a list", doc("[[0,[]]]", 0), "scalar"},
        {"tag 3", doc("[[3]]", 0), "tag"},
        {"dangling key", doc(R"([[0,"a"],[2,0]])", 1), "object arity"},
        {"self reference", doc("[[1,0]]", 0), "reference"},
        {"forward reference", doc("[[1,1],[1,0]]", 1), "reference"},
        {"negative reference", doc("[[0,1],[1,-1]]", 1), "reference"},
        {"fraction reference", doc("[[0,1],[1,0.0]]", 1), "reference"},
        {"number key", doc("[[0,5],[2,0,0]]", 1), "key"},
        {"repeated key string", doc(R"([[0,"a"],[0,"a"],[2,0,0,1,0]])", 2), "key"},
        {"unreferenced node", doc("[[0,1],[0,2],[1,1]]", 2), "unreachable"},
        {"22 doubling arrays", doublingChain(22), testing::kNoFailure},
        {"23 doubling arrays", doublingChain(23), "expansion limit"},
        {"128 levels", nestedArrays(127), testing::kNoFailure},
        {"129 levels", nestedArrays(128), "depth"},
        {"not JSON", "{", "Invalid JSON."},
        // Integers beyond 64 bits are numbers written with a fraction, not integers.
        {"scalar beyond 64 bits", doc("[[0,18446744073709551616]]", 0), testing::kNoFailure},
        {"reference beyond 64 bits", doc("[[0,1],[1,18446744073709551616]]", 1), "reference"},
        {"tag beyond 64 bits", doc("[[18446744073709551616,1]]", 0), "node"},
        {"root beyond 64 bits",
         R"({"format":"norvek-json-dag","version":1,"root":100000000000000000000,"nodes":[[1]]})", "root/nodes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureOf(c.text), c.expected);
    }
}

TEST(ValidateGraph, CopiesTheNodesOfTheWorkedExample) {
    const auto graph = validateGraphText(doc(R"([[0,"a"],[0,1],[1,1,1],[0,"b"],[2,0,2,3,0]])", 4));
    ASSERT_EQ(graph.nodeCount(), 5u);
    EXPECT_EQ(graph.root(), 4u);
    EXPECT_EQ(graph.tag(4), ValidatedGraph::kObject);
    EXPECT_EQ(std::vector<std::uint32_t>(graph.references(4).begin(), graph.references(4).end()),
              (std::vector<std::uint32_t>{0, 2, 3, 0}));
    EXPECT_EQ(graph.scalar(0).asString(), "a");
    EXPECT_TRUE(graph.scalar(1).isInt());
}

TEST(ValidateGraph, DecodedValuesAreCheckedLikeText) {
    auto nodes = PlainJsonList::make({PlainJsonList::make({0, std::nan("")})});
    auto document = PlainJsonMap::make({{"format", "norvek-json-dag"}, {"version", 1}, {"root", 0}, {"nodes", nodes}});
    try {
        validateGraph(JsonData(document));
        FAIL() << "accepted NaN";
    } catch (const core::FormatError& e) {
        EXPECT_STREQ(e.what(), "nonfinite");
    }
}

TEST(ValidateGraph, ScalarBytesBoundIsSixPerCodeUnitPlusTwo) {
    // 6 x 178,956,970 + 2 is exactly 2^30 - 6; one more code unit passes 2^30.
    for (const auto& [length, expected] :
         {std::pair{178'956'970u, testing::kNoFailure}, std::pair{178'956'971u, "scalar bytes"}}) {
        SCOPED_TRACE(length);
        auto nodes = PlainJsonList::make({PlainJsonList::make({0, std::string(length, 'a')})});
        auto document =
            PlainJsonMap::make({{"format", "norvek-json-dag"}, {"version", 1}, {"root", 0}, {"nodes", nodes}});
        EXPECT_EQ(testing::failureMessage<core::FormatError>([&] { validateGraph(JsonData(document)); }), expected);
    }
}

}  // namespace
}  // namespace norvek::catalog
