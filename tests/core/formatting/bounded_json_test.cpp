#include "core/formatting/bounded_json.h"

#include "core/common/pos_exception.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

using namespace norvek::core;

namespace {

std::string nestedArrays(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string nestedObjects(std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += "{\"a\":";
    text += "1";
    for (std::size_t i = 0; i < depth; ++i) text += '}';
    return text;
}

// Walks down the first child without recursing, so it can measure any value the helper returns.
template <class Json>
std::size_t depthOf(const Json& value) {
    std::size_t depth = 0;
    const Json* at = &value;
    while (at->is_structured()) {
        ++depth;
        if (at->empty()) break;
        at = &*at->begin();
    }
    return depth;
}

}  // namespace

TEST(BoundedJson, AcceptsUpToTheLimitAndRefusesDeeper) {
    struct Case {
        const char* name;
        std::string text;
        bool accepted;
    } cases[] = {
        {"arrays at the limit", nestedArrays(kMaxJsonDepth), true},
        {"objects at the limit", nestedObjects(kMaxJsonDepth), true},
        {"arrays one past", nestedArrays(kMaxJsonDepth + 1), false},
        {"objects one past", nestedObjects(kMaxJsonDepth + 1), false},
        {"arrays 100,000 deep", nestedArrays(100'000), false},
        {"objects 100,000 deep", nestedObjects(100'000), false},
        {"deep inside a shallow sibling", "[1,{\"b\":" + nestedArrays(kMaxJsonDepth) + "}]", false},
        {"unclosed 100,000 deep", std::string(100'000, '['), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.accepted) {
            const auto plain = parseBoundedJson(c.text);
            const auto ordered = parseBoundedOrderedJson(c.text);
            EXPECT_EQ(depthOf(plain), kMaxJsonDepth);
            EXPECT_EQ(depthOf(ordered), kMaxJsonDepth);
            EXPECT_EQ(plain.dump(), c.text);
            EXPECT_EQ(ordered.dump(), c.text);
        } else {
            EXPECT_THROW(parseBoundedJson(c.text), FormatError);
            EXPECT_THROW(parseBoundedOrderedJson(c.text), FormatError);
        }
    }
}

TEST(BoundedJson, ReadsOrdinaryDocumentsAsTheLibraryDoes) {
    const char* documents[] = {
        R"({"data":{"z":1,"a":[true,false,null],"m":{"n":"text \u00e9"}},"ok":true})",
        R"([1, -2, 3.5, 1e300, 18446744073709551615, "", {}, []])",
        " \n\t\"plain string\" ",
        "0",
        "null",
        R"({"duplicate":1,"duplicate":2})",
    };
    for (const char* text : documents) {
        SCOPED_TRACE(text);
        const auto plain = parseBoundedJson(text);
        const auto ordered = parseBoundedOrderedJson(text);
        EXPECT_EQ(plain, nlohmann::json::parse(text));
        EXPECT_EQ(ordered, nlohmann::ordered_json::parse(text));
        EXPECT_EQ(ordered.dump(), nlohmann::ordered_json::parse(text).dump());
    }
}

TEST(BoundedJson, RefusesMalformedText) {
    const char* texts[] = {"", "   ", "{", "[1,]", "{\"a\":1} trailing", "nul", "\"unterminated", "[1]]"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_THROW(parseBoundedJson(text), FormatError);
        EXPECT_THROW(parseBoundedOrderedJson(text), FormatError);
    }
}
