#include "features/inventory/domain/catalog/stock_measurement.h"

#include <gtest/gtest.h>

#include "core/common/pos_exception.h"
#include "features/inventory/domain/catalog/stock_quantity.h"

namespace norvek::inventory {
namespace {

std::vector<std::string> valuesOf(const std::vector<MeasurementOption>& options) {
    std::vector<std::string> values;
    for (const auto& option : options) values.push_back(option.value);
    return values;
}

TEST(StockMeasurement, ReadsTheStockItemSize) {
    struct Case {
        std::optional<std::string_view> displayName, name, serving, unit;
        double expected;
    } cases[] = {
        {std::nullopt, std::nullopt, "330 ml", "l", 0.33},
        {std::nullopt, "Cola 1,5L", std::nullopt, "ml", 1500},
        {std::nullopt, std::nullopt, "6", "each", 6},
        {std::nullopt, std::nullopt, "500g", "kg", 0.5},
        {std::nullopt, "Flour 2kg", "250 g", "ml", 1},  // neither text fits a volume
        {"Juice 1 l", "Juice", "250 g", "ml", 1000},
        {std::nullopt, std::nullopt, "12 units", "Units", 12},
        {std::nullopt, std::nullopt, "750 ml", std::nullopt, 750},
        {std::nullopt, std::nullopt, "  ", "ml", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.serving.value_or("-")) + " / " + std::string(c.name.value_or("-")));
        EXPECT_DOUBLE_EQ(stockItemSizeOf(c.displayName, c.name, c.serving, c.unit), c.expected);
    }
}

TEST(StockMeasurement, OffersTheUnitsAProductCanTake) {
    const std::vector<ProductMeasurementConversion> litre{{1, "l", 1}};
    struct Case {
        StockMeasurementProduct product;
        std::vector<std::string> expected;
    } cases[] = {
        {{"kg", 1.0, {}}, {"stock units", "g", "kg", "oz", "lb"}},
        {{"bottle", 1.0, litre}, {"stock units", "ml", "l", "tsp", "tbsp", "cup", "bottle"}},
        {{std::nullopt, 1.0, {}}, {"stock units", "units"}},
        {{"KG", std::nullopt, {}}, {"KG", "g", "kg", "oz", "lb"}},
        {{"KG", 2.0, {}}, {"stock units", "KG", "g", "kg", "oz", "lb"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product.unit().value_or("none"));
        EXPECT_EQ(valuesOf(c.product.options()), c.expected);
    }
    EXPECT_EQ(StockMeasurementProduct("KG", std::nullopt, {}).options().front().groupLabel, "Current");
    EXPECT_EQ(StockMeasurementProduct(" crate ", std::nullopt, {}).stockUnit(), "crate");
    EXPECT_EQ(StockMeasurementProduct("  ", std::nullopt, {}).stockUnit(), "units");
    EXPECT_EQ(StockMeasurementProduct("ml", 330.0, {}).defaultInputUnit(), "stock units");
    EXPECT_EQ(StockMeasurementProduct("ml", std::nullopt, {}).defaultInputUnit(), "ml");
}

TEST(StockMeasurement, ParsesEntriesExactlyAndInFloatingPoint) {
    const StockMeasurementProduct grams("g", std::nullopt, {});
    const StockMeasurementProduct cans("ml", 330.0, {});
    const StockMeasurementProduct kilos("kg", std::nullopt, {});
    const StockMeasurementProduct tiny("ml", 1e13, {});
    struct Case {
        const StockMeasurementProduct* product;
        const char* text;
        const char* unit;
        double max;
        std::optional<std::string> exact;  // parseExact's quantityExact, none when refused
        std::optional<double> floating;    // parse's quantity, none when refused
    } cases[] = {
        {&grams, "1,5", "kg", 1e6, "1500", 1500},
        {&cans, "660", "ml", 1e6, "2", 2},
        {&cans, "2", "stock units", 1e6, "2", 2},
        {&cans, "1", "l", 1e6, "3.030303030303", 3.030303030303},
        {&grams, "0.0000000000001", "g", 1e6, std::nullopt, std::nullopt},
        {&tiny, "1", "ml", 1e6, std::nullopt, std::nullopt},
        {&kilos, "-2", "kg", 1e6, "-2", -2},
        {&kilos, "5000", "g", 10, "5", std::nullopt},
        {&kilos, "11", "kg", 10, std::nullopt, std::nullopt},
        {&kilos, "2000000", "g", 1e6, std::nullopt, std::nullopt},
        {&kilos, "1", "ml", 1e6, std::nullopt, std::nullopt},
        {&kilos, "1", "Kg", 1e6, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.unit);
        const auto exact = c.product->parseExact(c.text, c.unit, c.max);
        EXPECT_EQ(exact ? exact->quantityExact : std::nullopt, c.exact);
        const auto floating = c.product->parse(c.text, c.unit, c.max);
        EXPECT_EQ(floating ? std::optional(floating->quantity) : std::nullopt, c.floating);
    }
    const auto entry = grams.parseExact("1,5", "kg");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->quantity, 1500);
    EXPECT_EQ(entry->measurement.dump(), R"({"quantity":1.5,"quantityExact":"1.5","unit":"kg","stockUnit":"g"})");
    EXPECT_EQ(cans.parse("2", "stock units")->measurement.dump(),
              R"({"quantity":2.0,"unit":"stock units","stockUnit":"ml","stockUnitSize":330.0})");
}

TEST(StockMeasurement, ReadsTheViewFromJson) {
    const auto view = StockMeasurementProduct::fromJson(nlohmann::json::parse(
        R"({"unit": "g", "stockUnitSize": 2, "measurementConversions": [{"sourceQuantity": 1, "sourceUnit": "cup",
            "baseQuantity": 120}, {}]})"));
    EXPECT_EQ(view.unit(), "g");
    EXPECT_EQ(view.stockUnitSize(), 2.0);
    EXPECT_EQ(view.measurementConversions(), (std::vector<ProductMeasurementConversion>{{1, "cup", 120}, {0, "", 0}}));
    for (const char* bad : {R"({"unit": 3})", R"({"stockUnitSize": "2"})", R"({"measurementConversions": {}})",
                            R"({"measurementConversions": [1]})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(StockMeasurementProduct::fromJson(nlohmann::json::parse(bad)), core::FormatError);
    }
}

TEST(StockMeasurement, ChangesAPurchaseLineToAnotherUnit) {
    const StockMeasurementProduct grams("g", std::nullopt, {});
    const StockMeasurementProduct kilos("kg", std::nullopt, {});
    const StockMeasurementProduct unitless(std::nullopt, std::nullopt, {});
    EXPECT_EQ(changePurchaseMeasurement("10", "500", grams, "2", "kg"), (PurchaseMeasurementChange{20, 1000, 1}));
    // A 500 g item bought at 40, now bought by the kilogram.
    const double item = stockItemSizeOf(std::nullopt, std::nullopt, "500g", "kg");
    EXPECT_EQ(changePurchaseMeasurement("40", std::to_string(item), kilos, "1", "kg"),
              (PurchaseMeasurementChange{80, 1, 0.5}));
    EXPECT_EQ(changePurchaseMeasurement("", "500", grams, "2", "kg"),
              (PurchaseMeasurementChange{std::nullopt, 1000, 1}));
    EXPECT_EQ(changePurchaseMeasurement("10", "500", grams, "2", "ml"), std::nullopt);
    EXPECT_EQ(changePurchaseMeasurement("10", "500", unitless, "2", "kg"), std::nullopt);
    struct Refusal {
        const char* cost;
        const char* perUnit;
        const char* quantity;
        const char* unit;
        const char* sentence;
    } refusals[] = {
        {"1", "1", "1", "oz", "This unit would round the quantity or cost. Choose another unit."},
        {"1.234", "500", "2", "kg", "This unit would round the quantity or cost. Choose another unit."},
        {"10", "500", "", "kg",
         "Enter the current quantity and stock per purchase unit before changing its measurement."},
        {"10", "", "2", "kg",
         "Enter the current quantity and stock per purchase unit before changing its measurement."},
        {"99999999", "1", "1", "kg",
         "The converted quantity, packaging factor or cost is outside the supported range."},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(std::string(c.cost) + " " + c.unit);
        try {
            changePurchaseMeasurement(c.cost, c.perUnit, grams, c.quantity, c.unit);
            ADD_FAILURE() << "accepted";
        } catch (const StockQuantityStateError& error) {
            EXPECT_EQ(error.userMessage(), c.sentence);
        }
    }
}

}  // namespace
}  // namespace norvek::inventory
