#include "core/formatting/canonical_json.h"

#include "core/common/pos_exception.h"
#include "support/failure_message.h"

#include <gtest/gtest.h>

using namespace norvek::core;
using nlohmann::json;
using nlohmann::ordered_json;
using norvek::testing::failureMessage;

namespace {}  // namespace

TEST(CanonicalJson, WritesCompactSortedText) {
    struct Case {
        const char* name;
        ordered_json value;
        const char* expected;
    } cases[] = {
        {"nested maps sorted at every level", ordered_json::parse(R"({"b":{"z":1,"a":[3,1,2]},"a":null})"),
         R"({"a":null,"b":{"a":[3,1,2],"z":1}})"},
        {"upper case before lower case", ordered_json::parse(R"({"b":1,"a":2,"Z":3})"), R"({"Z":3,"a":2,"b":1})"},
        {"supplementary character before U+FF01",
         ordered_json::parse("{\"\xEF\xBC\x81\":1,\"\xF0\x9F\x98\x80\":2,\"\xEE\x80\x80\":3,\"~\":4}"),
         "{\"~\":4,\"\xF0\x9F\x98\x80\":2,\"\xEE\x80\x80\":3,\"\xEF\xBC\x81\":1}"},
        {"integers and literals", ordered_json::parse(R"({"n":-12,"z":0,"t":true,"f":false,"max":9007199254740991})"),
         R"({"f":false,"max":9007199254740991,"n":-12,"t":true,"z":0})"},
        {"escapes", ordered_json{{"s", "q\" b\\ \b\t\n\f\r \x01 \x1f / \x7f"}},
         "{\"s\":\"q\\\" b\\\\ \\b\\t\\n\\f\\r \\u0001 \\u001f / \x7f\"}"},
        {"non-ASCII stays as UTF-8", ordered_json{{"s", "caf\xC3\xA9 \xF0\x9F\x98\x80"}},
         "{\"s\":\"caf\xC3\xA9 \xF0\x9F\x98\x80\"}"},
        {"lone surrogate escaped", ordered_json{{"s", std::string("a\xED\xA0\x80z")}}, "{\"s\":\"a\\ud800z\"}"},
        {"encoded surrogate pair joins", ordered_json{{"s", std::string("\xED\xA0\xBD\xED\xB8\x80")}},
         "{\"s\":\"\xF0\x9F\x98\x80\"}"},
        {"empty containers", ordered_json::parse(R"({"a":{},"b":[]})"), R"({"a":{},"b":[]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(canonicalOfflineJson(c.value), c.expected);
        EXPECT_EQ(canonicalOfflineJson(json(c.value)), c.expected);
        EXPECT_EQ(canonicalJson(c.value), c.expected);
    }
}

TEST(CanonicalJson, InsertionOrderDoesNotMatterButListOrderDoes) {
    ordered_json first;
    first["x"] = 1;
    first["a"] = ordered_json{{"q", 1}, {"p", 2}};
    ordered_json second;
    second["a"] = ordered_json{{"p", 2}, {"q", 1}};
    second["x"] = 1;
    EXPECT_EQ(canonicalOfflineJson(first), canonicalOfflineJson(second));
    EXPECT_NE(canonicalOfflineJson(json{{"l", {1, 2}}}), canonicalOfflineJson(json{{"l", {2, 1}}}));
}

TEST(CanonicalJson, OfflineFormRefusesEverythingButSafeIntegers) {
    const std::string unsafe = "Offline canonical numbers must be finite safe integers.";
    struct Case {
        const char* name;
        json value;
    } cases[] = {
        {"2^53", json::parse(R"({"n":9007199254740992})")},        {"-2^53", json::parse(R"({"n":-9007199254740992})")},
        {"unsigned beyond", json{{"n", 18446744073709551615ULL}}}, {"whole real", json::parse(R"({"n":5.0})")},
        {"real in a list", json::parse(R"({"n":[1,0.5]})")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureMessage<FormatError>([&] { canonicalOfflineJson(c.value); }), unsafe);
    }
    EXPECT_EQ(failureMessage<FormatError>([] {
                  canonicalOfflineJson(json{{"b", json::binary({1, 2})}});
              }),
              "Unsupported canonical offline value: binary");
    EXPECT_EQ(failureMessage<FormatError>([] {
                  canonicalOfflineJson(json{{"s", std::string("\xC3")}});
              }),
              "Canonical JSON texts must be valid UTF-8.");
}

TEST(CanonicalJson, IntegrityFormWritesRealsAsTheJsonWriterDoes) {
    EXPECT_EQ(canonicalJson(json::parse(R"({"b":5.0,"a":0.1,"c":1e-7,"d":1e21,"e":9007199254740993})")),
              R"({"a":0.1,"b":5.0,"c":1e-7,"d":1e+21,"e":9007199254740993})");
    EXPECT_THROW(canonicalJson(json{{"n", std::numeric_limits<double>::infinity()}}), FormatError);
}

TEST(CanonicalJson, RefusesNestingBeyondTheReadersDepthInsteadOfCrashing) {
    const auto nested = [](std::size_t depth, char open, char close, const std::string& inner) {
        return std::string(depth, open) + inner + std::string(depth, close);
    };
    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    } cases[] = {
        {"1,024 arrays", nested(1024, '[', ']', ""), "<no failure>"},
        {"1,025 arrays", nested(1025, '[', ']', ""), "Canonical JSON nests too deeply."},
        {"100,000 arrays", nested(100'000, '[', ']', "1"), "Canonical JSON nests too deeply."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto value = json::parse(c.text);
        EXPECT_EQ(failureMessage([&] { canonicalJson(value); }), c.expected);
        EXPECT_EQ(failureMessage([&] { canonicalOfflineJson(value); }), c.expected);
    }
    // Objects count the same way as arrays.
    std::string objects;
    for (int i = 0; i < 100'000; ++i) objects += R"({"a":)";
    objects += "1" + std::string(100'000, '}');
    EXPECT_EQ(failureMessage([&] { canonicalJson(ordered_json::parse(objects)); }), "Canonical JSON nests too deeply.");
}
