#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvek::inventory {

// A variant counted on a stocktake line, standing for a fixed number of the product's stock units.
struct StocktakeCountVariant {
    std::string id;
    std::string name;
    double stockUnits = 0;  // always a whole number of ticks

    static std::vector<StocktakeCountVariant> fromLineJson(const nlohmann::json& line);
    bool operator==(const StocktakeCountVariant&) const = default;
};

// How many stock items one variant is (a 175 ml glass of a 750 ml bottle), brought to ticks
// from the exact ratio of the two quantities so its count passes the evidence check.
std::optional<double> stocktakeVariantStockUnits(std::optional<std::string_view> productUnit,
                                                 std::optional<std::string_view> sizeText,
                                                 std::optional<std::string_view> variantUnit, double unitQuantity);

// A per-variant count as the back office saved it.
struct StocktakeSavedVariantCount {
    std::string variantId;
    std::string name;
    double quantity = 0;
    std::optional<double> unitQuantity;
    std::optional<double> totalQuantity;
    std::optional<std::string> unit;

    static StocktakeSavedVariantCount fromJson(const nlohmann::json& map);
    bool operator==(const StocktakeSavedVariantCount&) const = default;
};

}  // namespace norvek::inventory
