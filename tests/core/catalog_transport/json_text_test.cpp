#include "core/catalog_transport/json_text.h"

#include "support/failure_message.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "core/catalog_transport/json_writer.h"
#include "core/catalog_transport/settings_transport.h"
#include "core/catalog_transport/validated_graph.h"
#include "core/common/pos_exception.h"

namespace norvek::catalog {
namespace {

// The first element of a decoded one-element list, with its kind: "int 5", "double 1.5", ...
std::string firstElementOf(JsonText text) {
    try {
        const auto value = decodeJsonText(text).asList()->at(0);
        char buffer[64];
        if (value.isInt()) return "int " + std::to_string(value.asInt());
        if (value.isDouble()) {
            std::snprintf(buffer, sizeof buffer, "double %.17g", value.asNumber());
            return buffer;
        }
        if (value.isString()) return "string " + value.asString();
        return "other";
    } catch (const core::FormatError& e) {
        return e.what();
    }
}

TEST(DecodeJsonText, ReadsIntegersBeyond64BitsAsDoubles) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"[18446744073709551616]", "double 1.8446744073709552e+19"},
        {"[123456789012345678901234567890]", "double 1.2345678901234568e+29"},
        {"[-9223372036854775809]", "double -9.2233720368547758e+18"},
        {"[-123456789012345678901234567890]", "double -1.2345678901234568e+29"},
        // Within 64 bits nothing changes.
        {"[-9223372036854775808]", "int -9223372036854775808"},
        {"[9223372036854775807]", "int 9223372036854775807"},
        {"[18446744073709551615]", "double 1.8446744073709552e+19"},
        {"[18446744073709551616.0]", "double 1.8446744073709552e+19"},
        {"[1e400]", "Invalid JSON."},
        // Digits inside a text are left alone, and broken numbers stay broken.
        {R"(["123456789012345678901234567890"])", "string 123456789012345678901234567890"},
        {R"(["\"123456789012345678901234567890",1])", "string \"123456789012345678901234567890"},
        {"[0123456789012345678901234567890]", "Invalid JSON."},
        {"[123456789012345678901234567890.]", "Invalid JSON."},
        {"[123456789012345678901234567890", "Invalid JSON."},
        {"[-]", "Invalid JSON."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(firstElementOf(c.text), c.expected);
    }
}

TEST(DecodeJsonText, PaddedAndUnpaddedTextsDecodeAlike) {
    const std::string text = R"([18446744073709551616,{"k":"v","k":"w"}])";
    const auto padded = paddedJsonText(text);
    ASSERT_TRUE(JsonText(padded).padded);
    EXPECT_FALSE(JsonText(std::string_view(text)).padded);
    const auto expected = R"([18446744073709551616.0,{"k":"w"}])";
    EXPECT_EQ(encodeJsonText(decodeJsonText(padded)), encodeJsonText(decodeJsonText(expected)));
    EXPECT_EQ(encodeJsonText(decodeJsonText(std::string_view(text))), encodeJsonText(decodeJsonText(expected)));
    // A big unpadded text takes the other copy path.
    const std::string big = "[" + std::string(3'000'000, ' ') + "18446744073709551616]";
    EXPECT_EQ(firstElementOf(std::string_view(big)), "double 1.8446744073709552e+19");
}

std::string failureOf(const std::function<void()>& read) { return testing::failureMessage<core::FormatError>(read); }

TEST(DecodeJsonText, DeepNestingIsRefusedWithoutRunningTheStackOut) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const auto deep = nested(100'000);
    std::string deepObjects;
    for (int i = 0; i < 100'000; ++i) deepObjects += R"({"a":)";
    deepObjects += "1" + std::string(100'000, '}');
    const std::optional<std::string> marker = std::string(kSettingsTransportJsonDag);
    struct Case {
        const char* name;
        std::function<void()> read;
        const char* expected;
    } cases[] = {
        {"1,024 arrays decode", [&] { decodeJsonText(nested(1024)); }, testing::kNoFailure},
        {"100,000 arrays", [&] { decodeJsonText(deep); }, "Invalid JSON."},
        {"100,000 objects", [&] { decodeJsonText(deepObjects); }, "Invalid JSON."},
        {"as a graph document", [&] { validateGraphText(deep); }, "Invalid JSON."},
        {"as a plain reply", [&] { decodeSettingsTransportResponse(deep, true, std::nullopt); }, "Invalid JSON."},
        {"as a marked reply", [&] { decodeSettingsTransportResponse(deepObjects, true, marker); }, "Invalid JSON."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureOf(c.read), c.expected);
    }
}

}  // namespace
}  // namespace norvek::catalog
