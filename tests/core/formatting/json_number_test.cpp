#include "core/formatting/json_number.h"

#include "core/common/pos_exception.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

using namespace norvek::core;

TEST(JsonNumber, WritesTheShortestRoundTripDecimal) {
    struct Case {
        double value;
        const char* expected;
    } cases[] = {
        {100.0, "100.0"},
        {2.0, "2.0"},
        {-1.0, "-1.0"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {1.5, "1.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-0.25, "-0.25"},
        {123.456, "123.456"},
        {1e-6, "0.000001"},
        {1.5e-6, "0.0000015"},
        {1e-7, "1e-7"},
        {5e-8, "5e-8"},
        {-1.25e-9, "-1.25e-9"},
        {1e20, "100000000000000000000.0"},
        {1e21, "1e+21"},
        {1.5e21, "1.5e+21"},
        {-2e22, "-2e+22"},
        {123456789012345680000.0, "123456789012345680000.0"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(shortestDoubleText(c.value), c.expected);
        EXPECT_EQ(jsonNumberText(c.value), c.expected);
        EXPECT_EQ(std::strtod(c.expected, nullptr), c.value);  // reads back as the same double
    }
}

TEST(JsonNumber, IntegersAreDigitsAndNonFiniteHasNoJsonForm) {
    EXPECT_EQ(jsonNumberTextOf(nlohmann::json(42)), "42");
    EXPECT_EQ(jsonNumberTextOf(nlohmann::json(-9007199254740993LL)), "-9007199254740993");
    EXPECT_EQ(jsonNumberTextOf(nlohmann::json(18446744073709551615ULL)), "18446744073709551615");
    EXPECT_EQ(jsonNumberTextOf(nlohmann::json::parse("5.0")), "5.0");
    EXPECT_EQ(jsonNumberTextOf(nlohmann::ordered_json::parse("1e-7")), "1e-7");

    EXPECT_EQ(shortestDoubleText(std::nan("")), "NaN");
    EXPECT_EQ(shortestDoubleText(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_THROW(jsonNumberText(std::numeric_limits<double>::infinity()), FormatError);
    EXPECT_THROW(jsonNumberText(std::nan("")), FormatError);
}
