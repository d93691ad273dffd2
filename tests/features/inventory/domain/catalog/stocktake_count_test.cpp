#include "features/inventory/domain/catalog/stocktake_count.h"

#include <gtest/gtest.h>

#include "features/inventory/domain/catalog/stock_quantity.h"

namespace norvek::inventory {
namespace {

StocktakeCountLine halvesLine() {
    StocktakeCountLine line;
    line.countVariants = {{"half", "Half", 0.5}, {"case", "Case", 10}};
    line.productUnit = "each";
    return line;
}

std::string failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const StockQuantityStateError& error) {
        return error.userMessage();
    }
    return "no failure";
}

TEST(StocktakeCountBreakdown, AddsBaseAndVariantCountsExactly) {
    const StocktakeCountLine line = halvesLine();
    StocktakeCountBreakdown count{0.1, "0.1", {}, {{"half", 1.0}}};
    count.countedVariantQuantities["half"] = 4.0;
    count.countedVariantQuantitiesExact["half"] = "4";
    EXPECT_EQ(count.totalExact(line), "2.1");
    EXPECT_EQ(count.total(line), 2.1);
    EXPECT_EQ(count.payload(line).dump(),
              R"({"baseCountedQuantity":0.1,"baseCountedQuantityExact":"0.1","variantCounts":[)"
              R"({"variantId":"half","quantity":4.0,"quantityExact":"4"},{"variantId":"case","quantity":null}]})");
    EXPECT_EQ(count.savedFields(line).dump(),
              R"({"countedQuantity":2.1,"countedQuantityExact":"2.1","baseCountedQuantity":0.1,)"
              R"("baseCountedQuantityExact":"0.1","countedVariantQuantities":[{"variantId":"half","name":"Half",)"
              R"("quantity":4.0,"quantityExact":"4","unitQuantity":0.5,"unit":"each","totalQuantity":2.0}]})");

    const StocktakeCountBreakdown nothing{std::nullopt, std::nullopt, {}, {{"half", std::nullopt}}};
    EXPECT_EQ(nothing.total(line), std::nullopt);
    EXPECT_EQ(nothing.totalExact(line), std::nullopt);
    EXPECT_EQ(nothing.savedFields(line).dump(),
              R"({"countedQuantity":null,"baseCountedQuantity":null,"countedVariantQuantities":[]})");
}

// Glasses of a 750 ml bottle used to fail every total of their line on the evidence check.
TEST(StocktakeCountBreakdown, CountsGlassesOfABottle) {
    StocktakeCountLine line;
    line.countVariants = {{"glass", "Glass", *stocktakeVariantStockUnits("ml", "Red wine 750ml", "ml", 175)}};
    const StocktakeCountBreakdown count{2.0, "2", {{"glass", "3"}}, {{"glass", 3.0}}};
    EXPECT_EQ(count.totalExact(line), "2.699999999999");
}

TEST(StocktakeCountBreakdown, RefusesCountsItCannotSend) {
    const StocktakeCountLine line = halvesLine();
    StocktakeCountLine crowded = halvesLine();
    crowded.countVariants.assign(101, {"v", "V", 1});
    StocktakeCountLine full = halvesLine();
    full.countVariants.assign(100, {"v", "V", 1});
    struct Case {
        const char* name;
        StocktakeCountBreakdown count;
        const StocktakeCountLine* line;
        std::function<void(const StocktakeCountBreakdown&, const StocktakeCountLine&)> action;
        const char* failure;
    } cases[] = {
        {"negative",
         {std::nullopt, std::nullopt, {}, {{"half", -1.0}}},
         &line,
         [](auto& c, auto& l) { c.total(l); },
         "Review the count quantities."},
        {"above a million",
         {std::nullopt, std::nullopt, {}, {{"half", 1'000'000.5}}},
         &line,
         [](auto& c, auto& l) { c.total(l); },
         "Review the count quantities."},
        {"combined limit",
         {std::nullopt, std::nullopt, {}, {{"case", 1'000'000.0}}},
         &line,
         [](auto& c, auto& l) { c.total(l); },
         "The combined count exceeds the stock quantity limit."},
        {"gone variant",
         {std::nullopt, std::nullopt, {}, {{"magnum", 1.0}}},
         &line,
         [](auto& c, auto& l) { c.payload(l); },
         "A saved variant is no longer available. Resolve its count in Backoffice before recounting this line."},
        {"101 variants",
         {1.0, std::nullopt, {}, {}},
         &crowded,
         [](auto& c, auto& l) { c.payload(l); },
         "This line has more than 100 count variants. Review its configuration in Backoffice."},
        {"100 variants", {1.0, std::nullopt, {}, {}}, &full, [](auto& c, auto& l) { c.payload(l); }, "no failure"},
        {"inexact evidence",
         {1.25, "1.5", {}, {}},
         &line,
         [](auto& c, auto& l) { c.total(l); },
         "Stock quantity evidence is inconsistent."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureOf([&] { c.action(c.count, *c.line); }), c.failure);
    }
}

TEST(StocktakeCountBreakdown, ComparesCounts) {
    struct Case {
        const char* name;
        StocktakeCountBreakdown a, b;
        bool same;
    } cases[] = {
        {"evidence texts of one number", {1.5, "1.5", {}, {}}, {1.5, "1.50", {}, {}}, true},
        {"zero against not counted", {1.0, std::nullopt, {}, {{"half", 0.0}}}, {1.0, std::nullopt, {}, {}}, false},
        {"different base", {1.0, std::nullopt, {}, {}}, {2.0, std::nullopt, {}, {}}, false},
        {"none and none", {}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.sameAs(c.b), c.same);
        EXPECT_EQ(c.b.sameAs(c.a), c.same);
    }
}

TEST(StocktakeCountBreakdown, MatchesTheSavedLine) {
    StocktakeCountLine plain = halvesLine();
    plain.countedQuantity = 12;
    plain.countedQuantityExact = "12";
    const auto fromPlain = StocktakeCountBreakdown::fromLine(plain);
    EXPECT_EQ(fromPlain.baseCountedQuantity, 12);
    EXPECT_FALSE(fromPlain.matchesSaved(plain));  // the saved base count is missing
    plain.baseCountedQuantity = 12;
    EXPECT_TRUE(fromPlain.matchesSaved(plain));

    StocktakeCountLine withVariant = halvesLine();
    withVariant.countedQuantity = 3;
    withVariant.baseCountedQuantity = 1;
    withVariant.countedVariantQuantities = {{"half", 4.0}};
    const StocktakeCountBreakdown count{1.0, std::nullopt, {}, {{"half", 4.0}}};
    EXPECT_TRUE(count.matchesSaved(withVariant));
    StocktakeCountLine savedZero = withVariant;
    savedZero.countedVariantQuantities["case"] = 0.0;
    EXPECT_FALSE(count.matchesSaved(savedZero));
    StocktakeCountLine otherTotal = withVariant;
    otherTotal.countedQuantity = 3.5;
    EXPECT_FALSE(count.matchesSaved(otherTotal));
}

}  // namespace
}  // namespace norvek::inventory
