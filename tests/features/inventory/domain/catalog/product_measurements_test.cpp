#include "features/inventory/domain/catalog/product_measurements.h"

#include <gtest/gtest.h>

#include <limits>

namespace norvek::inventory {
namespace {

std::vector<std::string> labelsOf(const std::vector<MeasurementOptionGroup>& groups) {
    std::vector<std::string> out;
    for (const auto& group : groups) {
        std::string line = group.label + ":";
        for (const auto& option : group.options) line += " " + option.value;
        out.push_back(line);
    }
    return out;
}

TEST(ProductMeasurements, TableHoldsSixteenUnitsInThreeFamilies) {
    const auto table = measurementUnitTable();
    ASSERT_EQ(table.size(), 16u);
    EXPECT_EQ(labelsOf(buildMeasurementGroups(table, "")),
              (std::vector<std::string>{"Mass: g kg oz lb", "Volume: ml l tsp tbsp cup",
                                        "Count: each unit slice scoop shot pair dozen"}));
    for (const auto& row : table) EXPECT_EQ(row.unit, row.value);
    EXPECT_EQ(getMeasurementOption(" KG ")->label, "Kilogram (kg)");
    EXPECT_EQ(getMeasurementOption(""), nullptr);
    EXPECT_EQ(getMeasurementOption(std::nullopt), nullptr);
}

TEST(ProductMeasurements, ConvertsWithinOneFamily) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        OptionalText from, to;
        double quantity;
        std::optional<double> expected;
    } cases[] = {
        {"kg", "g", 2, 2000},
        {"pair", "each", 3, 6},
        {"KG ", "kg", 1, 1},
        {"kg", "ml", 1, std::nullopt},
        {"", "kg", 5, 5},
        {std::nullopt, "l", 5, 5},
        {"bottle", "ml", 1, std::nullopt},
        {"kg", "kg", inf, std::nullopt},
        {"cup", "tbsp", 3, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from.value_or("none")) + " -> " + std::string(c.to.value_or("none")));
        EXPECT_EQ(convertMeasurementQuantity(c.from, c.to, c.quantity), c.expected);
    }
}

TEST(ProductMeasurements, ConvertsIntoTheProductUnitThroughItsConversions) {
    const std::vector<ProductMeasurementConversion> cup{{1, "cup", 120}};
    const std::vector<ProductMeasurementConversion> unusableFirst{{0, "cup", 100}, {1, "cup", 120}};
    struct Case {
        OptionalText productUnit;
        std::span<const ProductMeasurementConversion> conversions;
        OptionalText from;
        double quantity;
        std::optional<double> expected;
    } cases[] = {
        {"g", cup, "tbsp", 2, 2.0 * 15 / 250 / 1 * 120},
        {"g", unusableFirst, "tbsp", 2, 2.0 * 15 / 250 / 1 * 120},
        {"bottle", cup, "ml", 500, 240},
        {"g", cup, "kg", 1, 1000},
        {"g", cup, "each", 1, std::nullopt},
        {std::nullopt, cup, "each", 4, 4},
        {"g", {}, "cup", 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.productUnit.value_or("none")) + " from " + std::string(c.from.value_or("none")));
        EXPECT_EQ(convertProductMeasurementQuantity(c.productUnit, c.conversions, c.from, c.quantity), c.expected);
    }
    EXPECT_DOUBLE_EQ(*convertProductMeasurementQuantity("g", cup, "tbsp", 2), 14.4);
}

TEST(ProductMeasurements, GroupsThePickerByFamily) {
    const std::vector<ProductMeasurementConversion> litre{{1, "l", 950}};
    struct Case {
        OptionalText productUnit;
        std::span<const ProductMeasurementConversion> conversions;
        const char* current;
        std::vector<std::string> expected;
    } cases[] = {
        {"kg", {}, "kg", {"Mass: g kg oz lb"}},
        {"kg", {}, "crate", {"Mass: g kg oz lb", "Current value: crate"}},
        {"crate",
         {},
         "crate",
         {"Mass: g kg oz lb", "Volume: ml l tsp tbsp cup", "Count: each unit slice scoop shot pair dozen",
          "Current value: crate"}},
        {"g", litre, "g", {"Mass: g kg oz lb", "Volume: ml l tsp tbsp cup"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        EXPECT_EQ(labelsOf(getProductCompatibleMeasurementGroups(c.productUnit, c.conversions, c.current)), c.expected);
    }
    const auto current = getCompatibleMeasurementGroups(" Crate ", "kg").back().options.front();
    EXPECT_EQ(current, createCurrentValueOption("Crate"));
    EXPECT_EQ(current.groupLabel, "Current value");
    EXPECT_EQ(current.family, MeasurementFamily::standalone);
}

}  // namespace
}  // namespace norvek::inventory
