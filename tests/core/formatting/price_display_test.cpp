#include "core/formatting/price_display.h"

#include "core/common/pos_exception.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace norvek::core {
namespace {

PriceDisplayPreferences zar() { return {}; }

PriceDisplayPreferences with(const char* decimal, const char* group, const char* display,
                             const char* currency = "ZAR") {
    return {QString::fromUtf8(currency), QString::fromUtf8(decimal), QString::fromUtf8(group),
            QString::fromUtf8(display)};
}

TEST(PosMoney, FormatsMajorUnitsWithTiesUpwardFromTheStoredValue) {
    struct Case {
        std::optional<double> amount;
        const char* expected;
    } cases[] = {
        {1234.5, "R 1 234,50"},
        {-3, "-R 3,00"},
        {0.125, "R 0,13"},  // exact tie in binary: goes to the larger
        {-0.125, "-R 0,13"},
        {1.005, "R 1,00"},    // stored just below 1.005
        {2.675, "R 2,67"},    // stored just below 2.675
        {0.005, "R 0,01"},    // stored just above 0.005
        {-0.001, "-R 0,00"},  // sign taken before rounding
        {-0.0, "R 0,00"},
        {std::nullopt, "R 0,00"},
        {0.995, "R 0,99"},  // stored just below
        {9.999, "R 10,00"},
        {1234567.891, "R 1 234 567,89"},
        {100, "R 100,00"},
        {1000, "R 1 000,00"},
        {1e15, "R 1 000 000 000 000 000,00"},
        {1e-300, "R 0,00"},
        {std::numeric_limits<double>::denorm_min(), "R 0,00"},
        {0.375, "R 0,38"},
        {2.5, "R 2,50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(formatPosMoney(c.amount, {}, zar()), QString::fromUtf8(c.expected));
    }
}

TEST(PosMoney, FollowsCurrencyAndSeparatorSettings) {
    struct Case {
        const char* name;
        std::int64_t minor;
        int scale;
        const char* currency;
        PriceDisplayPreferences preferences;
        const char* expected;
    } cases[] = {
        {"default scale", 123456, 2, "", zar(), "R 1 234,56"},
        {"padded whole part", 5, 2, "", zar(), "R 0,05"},
        {"scale 0", 1500, 0, "", zar(), "R 1 500"},
        {"scale 3", -1234567, 3, "", zar(), "-R 1 234,567"},
        {"scale 6", 1, 6, "", zar(), "R 0,000001"},
        {"no grouping, dot", 1234567, 2, "", with(".", "none", "symbol"), "R 12345.67"},
        {"comma grouping", 123456789, 2, "", with(".", "comma", "symbol"), "R 1,234,567.89"},
        {"code display", 100, 2, "USD", with(",", "space", "code"), "USD 1,00"},
        {"symbol display", 100, 2, "USD", zar(), "US$ 1,00"},
        {"lower-case code upper-cased", 100, 2, " usd ", zar(), "US$ 1,00"},
        {"two letters fall back", 100, 2, "us", zar(), "R 1,00"},
        {"digits fall back", 100, 2, "123", zar(), "R 1,00"},
        {"unknown code shown as code", 100, 2, "CHF", zar(), "CHF 1,00"},
        {"branch default currency", 250, 2, "", with(",", "space", "symbol", "EUR"), "\u20ac 2,50"},
        {"most negative", std::numeric_limits<std::int64_t>::min(), 2, "", zar(), "-R 92 233 720 368 547 758,08"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatPosMinor(c.minor, QString::fromUtf8(c.currency), c.scale, c.preferences),
                  QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(formatPosMoney(-1234.5, QStringLiteral("gbp"), with(".", "comma", "symbol")),
              QString::fromUtf8("-\u00a3 1,234.50"));
}

TEST(PosMoney, EditableTextHasNoGroupingOrCurrency) {
    struct Case {
        std::int64_t minor;
        int scale;
        const char* decimal;
        const char* expected;
    } cases[] = {
        {-1050, 2, ",", "-10,50"}, {123456789, 2, ",", "1234567,89"}, {7, 3, ".", "0.007"}, {1500, 0, ",", "1500"},
        {-5, 0, ",", "-5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(formatPosEditableMinor(c.minor, c.scale, with(c.decimal, "space", "symbol")),
                  QString::fromUtf8(c.expected));
    }
}

TEST(PosMoney, RefusesUnsupportedStorageScale) {
    for (int scale : {-1, 7}) {
        SCOPED_TRACE(scale);
        try {
            formatPosMinor(100, {}, scale, zar());
            ADD_FAILURE() << "accepted scale " << scale;
        } catch (const FormatError& e) {
            EXPECT_EQ(e.userMessage(), "Unsupported currency storage scale.");
        }
        EXPECT_THROW(formatPosEditableMinor(100, scale, zar()), FormatError);
        EXPECT_EQ(parsePosMoneyToMinor(QStringLiteral("1"), scale), std::nullopt);
    }
}

TEST(PosMoney, ParsesOperatorEntryToMinorUnits) {
    struct Case {
        const char* text;
        int scale;
        std::optional<std::int64_t> expected;
    } cases[] = {
        {"12.34", 2, 1234},
        {"12,34", 2, 1234},
        {"  1 2,34 ", 2, 1234},
        {"12.3", 2, 1230},
        {"-12.5", 2, -1250},
        {"-0", 2, 0},
        {"5", 0, 5},
        {"5.0", 0, std::nullopt},
        {"1.5", 3, 1500},
        {"12.345", 2, std::nullopt},
        {"1.2.3", 2, std::nullopt},
        {".5", 2, std::nullopt},
        {"5.", 2, std::nullopt},
        {"--5", 2, std::nullopt},
        {"", 2, std::nullopt},
        {"   ", 2, std::nullopt},
        {"-", 2, std::nullopt},
        {"1,234.56", 2, std::nullopt},  // a group comma is not accepted
        {"+5", 2, std::nullopt},
        {"\u0661\u0662", 2, std::nullopt},  // non-ASCII digits
        {"12\n3", 2, std::nullopt},
        {"90071992547409.91", 2, 9007199254740991},
        {"90071992547409.92", 2, std::nullopt},
        {"-90071992547409.91", 2, -9007199254740991},
        {"99999999999999999999999", 2, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parsePosMoneyToMinor(QString::fromUtf8(c.text), c.scale), c.expected);
    }
}

TEST(PosMoney, KeypadEntryUsesTheBranchDecimalMark) {
    EXPECT_EQ(formatPosKeypadMoney(QStringLiteral("12.5"), {}, zar()), QStringLiteral("R 12,5"));
    EXPECT_EQ(formatPosKeypadMoney(QStringLiteral("12.5"), QStringLiteral("usd"), with(".", "space", "code")),
              QStringLiteral("USD 12.5"));
    EXPECT_EQ(formatPosKeypadMoney(QString(), QStringLiteral("x"), zar()), QStringLiteral("R "));
}

TEST(PosMoney, FieldLabelCarriesTheCurrencyCode) {
    struct Case {
        const char* label;
        const char* currency;
        const char* expected;
    } cases[] = {
        {"Price *", "zar", "Price (ZAR) *"},
        {"Price", " eur ", "Price (EUR)"},
        {"Price (USD) *", "zar", "Price (ZAR) *"},
        {"Price  (USD)", "GBP", "Price (GBP)"},
        {"Price (usd)", "GBP", "Price (usd) (GBP)"},      // only an upper-case code is a suffix
        {"Cost (USD) (EUR)", "GBP", "Cost (USD) (GBP)"},  // only one suffix comes off
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(posMoneyFieldLabel(QString::fromUtf8(c.label), QString::fromUtf8(c.currency)),
                  QString::fromUtf8(c.expected));
    }
}

TEST(PosMoney, CurrencySymbolIgnoresTheDisplaySetting) {
    struct Case {
        const char* code;
        const char* expected;
    } cases[] = {
        {"ZAR", "R"},     {" usd ", "US$"}, {"EUR", "\u20ac"}, {"JPY", "JP\u00a5"},
        {"XOF", "F CFA"}, {"chf", "CHF"},   {"XCG", "Cg."},    {"", ""},
    };
    PriceDisplayPreferences::setCurrent(with(",", "space", "code"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(posCurrencySymbol(QString::fromUtf8(c.code)), QString::fromUtf8(c.expected));
    }
    PriceDisplayPreferences::setCurrent({});
}

class PriceDisplaySnapshot : public ::testing::Test {
protected:
    void SetUp() override { PriceDisplayPreferences::setCurrent({}); }
    void TearDown() override { PriceDisplayPreferences::setCurrent({}); }
};

TEST_F(PriceDisplaySnapshot, AppliesAcceptedValuesAndKeepsTheRest) {
    PriceDisplayPreferences::setCurrent(with(".", "comma", "symbol", "USD"));
    PriceDisplayPreferences::applySnapshotData(nlohmann::json{
        {"generalSettings",
         {{"defaultCurrency", " eur "},
          {"priceDecimalSeparator", ";"},
          {"priceGroupSeparator", "none"},
          {"priceCurrencyDisplay", 1}}},
    });
    // Rejected values keep what was in force, not the initial settings.
    EXPECT_EQ(PriceDisplayPreferences::current(), with(".", "none", "symbol", "EUR"));
    EXPECT_EQ(formatPosMinor(123456), QString::fromUtf8("\u20ac 1234.56"));
}

TEST_F(PriceDisplaySnapshot, IgnoresRepliesWithoutGeneralSettings) {
    const auto before = with(".", "comma", "code", "USD");
    for (const auto& data : {nlohmann::json::object(), nlohmann::json{{"generalSettings", "x"}},
                             nlohmann::json::array(), nlohmann::json{{"generalSettings", nullptr}}}) {
        SCOPED_TRACE(data.dump());
        PriceDisplayPreferences::setCurrent(before);
        PriceDisplayPreferences::applySnapshotData(data);
        EXPECT_EQ(PriceDisplayPreferences::current(), before);
    }
    PriceDisplayPreferences::applySnapshotData(
        nlohmann::json{{"generalSettings", {{"defaultCurrency", "US"}, {"priceCurrencyDisplay", "symbol"}}}});
    EXPECT_EQ(PriceDisplayPreferences::current(), with(".", "comma", "symbol", "USD"));
}

}  // namespace
}  // namespace norvek::core
