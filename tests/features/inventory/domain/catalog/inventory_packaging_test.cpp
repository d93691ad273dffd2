#include "features/inventory/domain/catalog/inventory_packaging.h"

#include <gtest/gtest.h>

#include <limits>

namespace norvek::inventory {
namespace {

TEST(InventoryPackaging, ReadsTheStockUnitSizeFromItsText) {
    struct Case {
        std::optional<std::string_view> stockUnit;
        PackagingValue size;
        double expected;
    } cases[] = {
        {"ml", std::string("330 ml"), 330},
        {"l", std::string("330 ml"), 0.33},
        {"g", std::string("1.5 kg"), 1500},
        {"g", std::string("1,5 KG"), 1500},
        {"ml", std::string("200 g"), 1},
        {"bottle", std::string("750 ml"), 750},
        {"each", std::string("Pack of 6"), 6},
        {"ml", std::string("2 tbsp"), 29.5736},
        {"ml", std::string("null"), 1},
        {"ml", std::string(""), 1},
        {"ml", 0.0, 1},
        {"ml", 2.5, 2.5},
        {std::nullopt, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::holds_alternative<std::string>(c.size) ? std::get<std::string>(c.size) : "number");
        EXPECT_DOUBLE_EQ(InventoryPackaging(c.stockUnit, c.size).stockUnitSize(), c.expected);
    }
}

TEST(InventoryPackaging, FallsBackToOneUnitForUnusableFigures) {
    const InventoryPackaging defaults(std::nullopt, {});
    EXPECT_EQ(defaults.purchaseUnit(), "unit");
    EXPECT_EQ(defaults.stockUnit(), "unit");
    EXPECT_EQ(defaults.stockUnitsPerPurchaseUnit(), 1);
    EXPECT_FALSE(defaults.isPackaged());
    EXPECT_EQ(defaults.relationshipLabel(), "1 unit = 1 stock unit");
    EXPECT_EQ(defaults.receiptLabel(3), "Receive 3 units \u2192 3 stock units");
    struct Case {
        PackagingValue perPurchaseUnit;
        double expected;
    } cases[] = {{std::string("2,5"), 2.5},
                 {0.0, 1},
                 {-3.0, 1},
                 {std::string("many"), 1},
                 {std::numeric_limits<double>::infinity(), 1},
                 {std::string(" 24 "), 24}};
    for (const auto& c : cases) {
        EXPECT_EQ(InventoryPackaging("ml", {}, "case", c.perPurchaseUnit).stockUnitsPerPurchaseUnit(), c.expected);
    }
}

TEST(InventoryPackaging, WordsTheRelationAndTheReceipt) {
    const InventoryPackaging cans("ml", std::string("330 ml"), "case", 24.0);
    const InventoryPackaging bag("kg", 1.0, "bag", 25.0);
    const InventoryPackaging box("each", {}, "Box", 1.0);
    const InventoryPackaging plainCase("each", {}, "case", 24.0);
    struct Case {
        const InventoryPackaging* packaging;
        double quantity;
        const char* relationship;
        const char* receipt;
    } cases[] = {
        {&cans, 2, "1 case = 24 \u00d7 330 ml = 7.92 l", "Receive 2 cases \u2192 48 stock units \u00b7 15.84 l total"},
        {&cans, -1, "1 case = 24 \u00d7 330 ml = 7.92 l", "Receive 0 cases \u2192 0 stock units \u00b7 0 ml total"},
        {&bag, 1, "1 bag = 25 stock units", "Receive 1 bag \u2192 25 stock units"},
        {&box, 2, "1 Box = 1 stock unit", "Receive 2 boxes \u2192 2 stock units"},
        {&box, 1, "1 Box = 1 stock unit", "Receive 1 Box \u2192 1 stock unit"},
        {&plainCase, std::numeric_limits<double>::quiet_NaN(), "1 case = 24 stock units",
         "Receive 0 cases \u2192 0 stock units"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.receipt);
        EXPECT_TRUE(c.packaging->isPackaged());
        EXPECT_EQ(c.packaging->relationshipLabel(), c.relationship);
        EXPECT_EQ(c.packaging->receiptLabel(c.quantity), c.receipt);
    }
}

TEST(InventoryPackaging, WritesNumbersAndMeasures) {
    struct Number {
        double value;
        const char* text;
    } numbers[] = {{0.0004, "0"}, {0.0005, "0.001"}, {7.92, "7.92"}, {1000, "1000"}, {2.5, "2.5"}, {1.0 / 3, "0.333"}};
    for (const auto& c : numbers) EXPECT_EQ(InventoryPackaging::number(c.value), c.text);
    struct Measure {
        const char* unit;
        double value;
        const char* text;
    } measures[] = {
        {"g", 999, "999 g"}, {"g", 1000, "1 kg"}, {"ML", 2500, "2.5 l"}, {"", 3, "3"}, {"Bottle", 2, "2 bottle"}};
    for (const auto& c : measures) EXPECT_EQ(InventoryPackaging::measurement(c.unit, c.value), c.text);
}

}  // namespace
}  // namespace norvek::inventory
