#include "core/catalog_transport/stock_level_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/catalog_transport/catalog_stock_overlay_v3.h"
#include "core/catalog_transport/json_text.h"
#include "core/common/pos_exception.h"
#include "stock_fixture.h"

namespace norvek::catalog::stock {
namespace {

TEST(StockLevelRules, DecimalTextIsSignDigitsAndAnOptionalFraction) {
    struct Case {
        std::string text;
        bool expected;
    };
    // Built apart: g++ 12 misreads string concatenation inside the table as out of bounds.
    const std::string nines(100'000, '9');
    std::string ninesAndLetter = nines;
    ninesAndLetter.push_back('x');
    const std::vector<Case> cases = {
        {"12", true},  {"-12.50", true},        {"0.0", true},    {"007", true},  {"", false},
        {"-", false},  {"1.", false},           {".5", false},    {"1e3", false}, {"+1", false},
        {" 1", false}, {"1 ", false},           {"1.2.3", false}, {"--1", false}, {"\xD9\xA1", false},  // Arabic one
        {nines, true}, {ninesAndLetter, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        EXPECT_EQ(isDecimalText(JsonData(c.text)), c.expected);
    }
    EXPECT_FALSE(isDecimalText(JsonData(12)));
}

std::string outcomeOfRow(const std::string& onHand, const std::string& exact) {
    const auto rowJson = testing::row("L1", "p1",
                                      R"("onHand":)" + onHand + R"(,"onHandExact":")" + exact +
                                          R"(","version":3,"updatedAt":"2024-05-02T10:00:00.000Z")");
    try {
        CatalogStockOverlayV3::parse(decodeJsonText(testing::overlay("[" + rowJson + "]", R"(["L1"])", R"(["L1"])")),
                                     "b1");
    } catch (const core::FormatError& e) {
        return e.what();
    }
    return "ok";
}

TEST(StockLevelRules, ExactTextsOutOfRangeAreRefusedNotReadAsZero) {
    const std::string invalid(kInvalidStock);
    const std::string zeros400(400, '0');
    // Built apart: g++ 12 misreads string concatenation inside the table as out of bounds.
    std::string oneZerosHalf = "1" + zeros400;
    oneZerosHalf.append(".5");
    std::string zerosThenValue(100'000, '0');
    zerosThenValue.append("12.50");
    std::string tiny = "0." + zeros400;
    tiny.push_back('1');
    struct Case {
        const char* name;
        std::string onHand;
        std::string exact;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"1 and 400 zeros against 0", "0", "1" + zeros400, invalid},
        {"minus 1 and 400 zeros against 0", "0", "-1" + zeros400, invalid},
        {"1 and 400 zeros with a fraction against 0", "0", oneZerosHalf, invalid},
        {"1e400 against 0", "0", "1e400", invalid},
        {"100,000 digits against 0", "0", "1" + std::string(99'999, '0'), invalid},
        {"100,000 digits against 1e308", "1e308", std::string(100'000, '9'), invalid},
        // Long texts that are equal in value still pass.
        {"leading zeros", "12.5", zerosThenValue, "ok"},
        {"too small for a double reads as zero", "0", tiny, "ok"},
        {"largest double written out", "1.7976931348623157e308", "17976931348623157" + std::string(292, '0'), "ok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcomeOfRow(c.onHand, c.exact), c.expected);
    }
}

}  // namespace
}  // namespace norvek::catalog::stock
