#include "features/inventory/domain/catalog/stock_quantity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sstream>

#include "features/inventory/domain/catalog/stock_ratio.h"

namespace norvek::inventory {
namespace {

constexpr StockTicks kUnit = kTicksPerStockUnit;

StockTicks ticksOf(const std::string& digits) {
    const bool negative = !digits.empty() && digits.front() == '-';
    StockTicks out = 0;
    for (char c : digits.substr(negative ? 1 : 0)) out = out * 10 + (c - '0');
    return negative ? -out : out;
}

std::string failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const StockQuantityStateError& error) {
        return error.userMessage();
    }
    return "no failure";
}

TEST(StockQuantity, WritesTickTexts) {
    struct Case {
        StockTicks ticks;
        const char* text;
    } cases[] = {
        {0, "0"},
        {1, "0.000000000001"},
        {-1, "-0.000000000001"},
        {kUnit, "1"},
        {-1'500'000'000'000, "-1.5"},
        {123'456'789'000'000, "123.456789"},
        {kLargestRepresentableStockTicks, "9999999.999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(stockQuantityTicksText(c.ticks), c.text);
        EXPECT_EQ(stockTickText(c.ticks), c.text);
    }
}

TEST(StockQuantity, ReadsEvidenceTicks) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        std::optional<std::string_view> evidence;
        StockTicks ticks;
        const char* failure;
    } cases[] = {
        {0.1, std::nullopt, 100'000'000'000, nullptr},
        {0.1, "0.1000", 100'000'000'000, nullptr},
        {0.1, "0.10", 100'000'000'000, nullptr},
        {-2.5, std::nullopt, -2'500'000'000'000, nullptr},
        {100, std::nullopt, 100 * kUnit, nullptr},
        {0.2, "0.1", 0, "Stock quantity evidence is inconsistent."},
        {1.25, "1.5", 0, "Stock quantity evidence is inconsistent."},
        {0.1, " 0.1", 0, "Stock quantity precision is unavailable."},
        {0.1, "1e-1", 0, "Stock quantity precision is unavailable."},
        {0.1, "abc", 0, "Stock quantity evidence is inconsistent."},
        {inf, std::nullopt, 0, "Stock quantity must be finite."},
        {0.0000000000001, std::nullopt, 0, "Stock quantity evidence is inconsistent."},
        {1e21, std::nullopt, 0, "Stock quantity precision is unavailable."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.evidence.value_or("none")) + " for " + std::to_string(c.value));
        if (c.failure) {
            EXPECT_EQ(failureOf([&] { stockQuantityEvidenceTicks(c.value, c.evidence); }), c.failure);
        } else {
            EXPECT_TRUE(stockQuantityEvidenceTicks(c.value, c.evidence) == c.ticks);
        }
    }
}

TEST(StockQuantity, MultipliesTicksRoundingHalvesAwayFromZero) {
    struct Case {
        StockTicks a, b, product;
    } cases[] = {
        {1'500'000'000'000, 333'333'333'333, 500'000'000'000},
        {-1'500'000'000'000, 333'333'333'333, -500'000'000'000},
        {1, 500'000'000'000, 1},    // exactly half a tick
        {-1, 500'000'000'000, -1},  // and its negative
        {1, 499'999'999'999, 0},
        {kLargestRepresentableStockTicks, kLargestRepresentableStockTicks, ticksOf("99999999980000000001000000")},
        {kUnit * 100'000'000, -kUnit * 100'000'000, -kUnit * 10'000'000'000'000'000},  // beyond 128 bits before scaling
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(stockQuantityTicksText(c.a) + " x " + stockQuantityTicksText(c.b));
        EXPECT_EQ(stockQuantityTicksText(stockQuantityMultiplyTicks(c.a, c.b)), stockQuantityTicksText(c.product));
    }
}

TEST(StockQuantity, QuantizesAndSplitsNumbers) {
    struct Quantized {
        double value, expected;
    } quantized[] = {
        {1e-13, 0},     {5e-13, 0.000000000001},           {-5e-13, -0.000000000001},
        {12.5, 12.5},   {0.1234567890125, 0.123456789013}, {-0.0000000000005, -0.000000000001},
        {1e300, 1e300},
    };
    for (const auto& c : quantized) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(quantizeStockQuantity(c.value), c.expected);
    }
    struct Parts {
        double value;
        long long digits;
        int scale;
    } parts[] = {{1.25, 125, 2}, {100.0, 1000, 1}, {1.5e-7, 15, 8}, {1e21, 1, -21}, {-1.25, -125, 2}, {0, 0, 1}};
    for (const auto& c : parts) {
        SCOPED_TRACE(c.value);
        EXPECT_TRUE((decimalParts(c.value) == DecimalParts{c.digits, c.scale}));
    }
    EXPECT_EQ(failureOf([] { quantizeStockQuantity(std::nan("")); }), "Enter a finite stock quantity.");
}

TEST(StockQuantity, ParsesEnteredQuantities) {
    struct Case {
        const char* text;
        bool allowZero;
        int places;
        std::optional<double> expected;
    } cases[] = {
        {"0,5", false, 12, 0.5},
        {"1000000", false, 12, 1'000'000},
        {"007", false, 12, 7},
        {"1,000", false, 12, 1},
        {" 2.25 ", false, 12, 2.25},
        {"-1", false, 12, std::nullopt},
        {"+1", false, 12, std::nullopt},
        {".5", false, 12, std::nullopt},
        {"5.", false, 12, std::nullopt},
        {"1e3", false, 12, std::nullopt},
        {"1 000", false, 12, std::nullopt},
        {"1000000.5", false, 12, std::nullopt},
        {"0.0000000000001", false, 12, std::nullopt},
        {"0", false, 12, std::nullopt},
        {"0", true, 12, 0},
        {"0.000", true, 12, 0},
        {"1.123456789012345678", false, 20, 1.123456789012345678},
        {"", true, 12, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseStockQuantity(c.text, c.allowZero, c.places), c.expected);
    }
}

TEST(StockQuantity, MultipliesNumbersExactly) {
    EXPECT_TRUE(stockQuantityProduct(0.1, 0.2) == StockTicks{20'000'000'000});
    EXPECT_NE(0.1 * 0.2, 0.02);  // the floating product the exact one replaces
    EXPECT_EQ(exactStockQuantityProduct(0.1, 0.2), 0.02);
    EXPECT_FALSE(stockQuantityProduct(0.000001, 0.0000001).has_value());
    EXPECT_TRUE(stockQuantityProduct(0, 5) == StockTicks{0});
    EXPECT_EQ(exactStockQuantityProduct(0, 5), std::nullopt);
    struct Case {
        double a, b;
        bool representable;
    } cases[] = {
        {0, 5, true}, {1'000'000, 9.999999999, true}, {1'000'000, 10, false}, {1'000'001, 1, false}, {1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " x " + std::to_string(c.b));
        EXPECT_EQ(isStockQuantityProductRepresentable(c.a, c.b), c.representable);
    }
}

TEST(StockQuantity, MultipliesTypedTextsExactly) {
    struct Case {
        const char* a;
        const char* b;
        std::optional<ExactStockProduct> expected;
    } cases[] = {
        {"2.5", "0.4", ExactStockProduct{"1", 1}},
        {"0.000001", "0.000001", ExactStockProduct{"0.000000000001", 1e-12}},
        {"0.0000001", "0.000001", std::nullopt},
        {" 12 ", "0.5", ExactStockProduct{"6", 6}},
        {"-1", "2", std::nullopt},
        {"1,5", "2", std::nullopt},
        {"1000000", "1.000000000001", std::nullopt},
        {"0", "2", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " x " + c.b);
        EXPECT_EQ(exactStockQuantityEvidenceProduct(c.a, c.b), c.expected);
    }
}

TEST(StockRatio, ParsesComparesAndRoundsToTicks) {
    struct Parsed {
        const char* text;
        const char* numerator;
        const char* denominator;
    } parsed[] = {{"-0.50", "-50", "100"}, {"1.5e-7", "15", "100000000"}, {"2e3", "2000", "1"}, {"7", "7", "1"}};
    for (const auto& c : parsed) {
        SCOPED_TRACE(c.text);
        const auto ratio = StockRatio::parse(c.text);
        ASSERT_TRUE(ratio.has_value());
        EXPECT_EQ(ratio->numerator().get_str(), c.numerator);
        EXPECT_EQ(ratio->denominator().get_str(), c.denominator);
    }
    for (const char* bad : {"", "-", "1.", ".5", "1e", "abc", " 1", "1e+"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(StockRatio::parse(bad).has_value());
    }
    const auto a = *StockRatio::parse("1.5");
    const auto b = *StockRatio::parse("1.50");
    EXPECT_FALSE(a.absGreaterThan(b));
    EXPECT_FALSE(b.absGreaterThan(a));
    EXPECT_TRUE(StockRatio::parse("-2")->absGreaterThan(a));
    EXPECT_EQ(stockQuantityTicksText(StockRatio(-1, 3).stockTicks()), "-0.333333333333");
    EXPECT_EQ(stockQuantityTicksText(StockRatio(2, 3).stockTicks()), "0.666666666667");
    EXPECT_EQ(stockQuantityTicksText(StockRatio::ofNumber(28.3495).stockTicks()), "28.3495");
}

// Every row was worked out by data/stock_quantity_reference.py with exact fractions.
TEST(StockQuantity, AgreesWithTheExactReference) {
    std::ifstream in(NORVEK_INVENTORY_TEST_DATA "/stock_quantity_reference.tsv");
    ASSERT_TRUE(in.good());
    std::string line;
    int checked = 0;
    while (std::getline(in, line)) {
        std::istringstream row(line);
        std::string kind, a, b, c, d;
        row >> kind >> a >> b >> c >> d;
        SCOPED_TRACE(line);
        if (kind == "product") {
            const auto ticks = stockQuantityProduct(std::strtod(a.c_str(), nullptr), std::strtod(b.c_str(), nullptr));
            EXPECT_EQ(ticks ? stockQuantityTicksText(*ticks) : "none",
                      c == "none" ? "none" : stockQuantityTicksText(ticksOf(c)));
        } else if (kind == "ratio") {
            const auto left = StockRatio::parse(a);
            const auto right = StockRatio::parse(b);
            ASSERT_TRUE(left && right);
            const auto ratio = c == "mul" ? left->multiply(*right) : left->divide(*right);
            EXPECT_EQ(stockQuantityTicksText(ratio.stockTicks()), stockQuantityTicksText(ticksOf(d)));
        } else {
            ASSERT_EQ(kind, "text");
            const StockTicks ticks = ticksOf(a);
            EXPECT_EQ(stockQuantityTicksText(ticks), b);
            EXPECT_EQ(stockTickText(ticks), b);
            EXPECT_EQ(stockQuantityTicksText(StockRatio::parse(b)->stockTicks()), b);
        }
        ++checked;
    }
    EXPECT_EQ(checked, 10'000);
}

TEST(StockQuantity, SumsAMillionMovementsWithoutDrift) {
    constexpr int kMovements = 1'000'000;
    StockTicks tenths = 0;
    double tenthsDouble = 0;
    for (int i = 0; i < kMovements; ++i) {
        tenths += stockQuantityEvidenceTicks(0.1, std::nullopt);
        tenthsDouble += 0.1;
    }
    EXPECT_EQ(stockQuantityTicksText(tenths), "100000");
    EXPECT_NE(tenthsDouble, 100'000.0);

    std::mt19937_64 random(7);
    std::uniform_int_distribution<long long> amount(-999'999'999'999'999, 999'999'999'999'999);
    StockTicks exact = 0;
    StockTicks summed = 0;
    double summedDouble = 0;
    for (int i = 0; i < kMovements; ++i) {
        const StockTicks ticks = amount(random);  // up to 999.999999999999 either way
        exact += ticks;
        const double value = std::strtod(stockQuantityTicksText(ticks).c_str(), nullptr);
        summed += stockQuantityEvidenceTicks(value, std::nullopt);
        summedDouble += value;
    }
    EXPECT_EQ(stockQuantityTicksText(summed), stockQuantityTicksText(exact));
    EXPECT_NE(shortestNumberText(summedDouble),
              shortestNumberText(std::strtod(stockQuantityTicksText(exact).c_str(), nullptr)));
}

}  // namespace
}  // namespace norvek::inventory
