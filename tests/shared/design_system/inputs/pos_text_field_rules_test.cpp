#include "shared/design_system/inputs/pos_money_text_input_formatter.h"
#include "shared/design_system/inputs/pos_text_field_rules.h"
#include "shared/design_system/fields/pos_field_line_height_cache.h"
#include "shared/design_system/pos_text_style.h"

#include <gtest/gtest.h>

#include <limits>

using namespace norvek::ds;

TEST(PosMoneyField, FilterAcceptsOnlyAmountCharacters) {
    struct Case {
        const char* text;
        bool accepted;
    } cases[] = {
        {"12,50", true}, {"-1 234.5", true},  {"", true},       {"12a", false},
        {"NaN", false},  {"Infinity", false}, {"1e999", false}, {"+5", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PosMoneyTextInputFormatter::accepts(c.text), c.accepted);
    }
    EXPECT_EQ(PosMoneyTextInputFormatter::filter("12", "12x"), "12");
    EXPECT_EQ(PosMoneyTextInputFormatter::filter("12", "12,"), "12,");
}

TEST(PosMoneyField, NeverHandsOnANonFiniteAmount) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> minor;
    } cases[] = {
        {"12,50", 1250},
        {"-1 234.5", -123450},
        {"0", 0},
        {"NaN", std::nullopt},
        {"Infinity", std::nullopt},
        {"-Infinity", std::nullopt},
        {"1e999", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PosMoneyTextInputFormatter::amountMinor(c.text), c.minor);
        EXPECT_EQ(PosTextFieldRules::moneyAmountMinor(c.text).isValid(), c.minor.has_value());
    }
}

TEST(PosTextFieldRules, LabelsPlaceholdersAndMeasures) {
    EXPECT_EQ(PosTextFieldRules::shownLabel("Price *", "zar"), "Price (ZAR) *");
    EXPECT_EQ(PosTextFieldRules::shownLabel("Price", ""), "Price");
    EXPECT_EQ(PosTextFieldRules::prefixText("x", "zar"), "R");
    EXPECT_EQ(PosTextFieldRules::prefixText("x", ""), "x");
    EXPECT_EQ(PosTextFieldRules::placeholder("", "Product Name", false), "Enter product name");
    EXPECT_EQ(PosTextFieldRules::placeholder("", "Name", true), "Not set");
    EXPECT_EQ(PosTextFieldRules::placeholder("Hint", "Name", true), "Hint");
    EXPECT_EQ(PosTextFieldRules::inputHeight(38, true, 30), 44);
    EXPECT_EQ(PosTextFieldRules::inputHeight(34, true, 30), 34);
    EXPECT_EQ(PosTextFieldRules::inputHeight(34, true, 50), 50);
    EXPECT_EQ(PosTextFieldRules::inputHeight(-1, false, 30), 38);
    EXPECT_EQ(PosTextFieldRules::columnsForWidth(std::numeric_limits<double>::infinity()), 1);
    EXPECT_EQ(PosTextFieldRules::columnsForWidth(532), 2);
    EXPECT_EQ(PosTextFieldRules::columnsForWidth(531), 1);
    EXPECT_TRUE(PosTextFieldRules::isTextArea(5, 10));
    EXPECT_FALSE(PosTextFieldRules::isTextArea(5, 8));
}

TEST(PosTextFieldRules, SingleLinePaddingCentresTheMeasuredLine) {
    norvek::ds::PosTextStyle field;
    field.name = QStringLiteral("field");
    field.size = 16;
    field.lineHeight = 0;
    const double line = PosFieldLineHeightCache::measureLineHeight(field, 1.0, Qt::LeftToRight);
    ASSERT_GT(line, 10);
    ASSERT_LT(line, 44);

    EXPECT_DOUBLE_EQ(PosTextFieldRules::singleLineVerticalPadding(44, 16), (44 - line) / 2);
    EXPECT_TRUE(PosFieldLineHeightCache::shared().contains(field, 1.0)) << "measured once, then remembered";
    EXPECT_DOUBLE_EQ(PosTextFieldRules::singleLineVerticalPadding(line / 2, 16), 0) << "never below 0";
}
