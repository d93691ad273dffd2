#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/inventory/domain/catalog/product_measurements.h"

namespace norvek::inventory {

// An entry in stock units, with the record of what was typed that travels with the movement.
struct StockMeasurementResult {
    double quantity = 0;
    nlohmann::ordered_json measurement;
    std::optional<std::string> quantityExact;
};

// How many of the stock unit one stock item holds, read from the product's texts; 1 when none says.
double stockItemSizeOf(std::optional<std::string_view> displayName, std::optional<std::string_view> name,
                       std::optional<std::string_view> servingSize, std::optional<std::string_view> stockUnit);

// The stock-measurement view of a product: typed quantities and units turned into stock units.
class StockMeasurementProduct {
public:
    static constexpr double kDefaultMax = 1'000'000;

    StockMeasurementProduct(std::optional<std::string> unit, std::optional<double> stockUnitSize,
                            std::vector<ProductMeasurementConversion> measurementConversions);
    // Throws FormatError for a mistyped field.
    static StockMeasurementProduct fromJson(const nlohmann::json& map);

    const std::optional<std::string>& unit() const { return unit_; }
    const std::optional<double>& stockUnitSize() const { return stockUnitSize_; }
    const std::vector<ProductMeasurementConversion>& measurementConversions() const { return conversions_; }

    std::string stockUnit() const;
    std::string defaultInputUnit() const;
    std::vector<MeasurementOption> options() const;

    // Floating-point path, for display.
    std::optional<StockMeasurementResult> parse(std::string_view text, std::string_view unit,
                                                double max = kDefaultMax) const;
    // Exact path, wherever the quantity is stored.
    std::optional<StockMeasurementResult> parseExact(std::string_view text, std::string_view unit,
                                                     double max = kDefaultMax) const;

private:
    bool offers(std::string_view unit) const;
    nlohmann::ordered_json measurementOf(double entered, std::optional<std::string> enteredExact,
                                         std::string_view unit) const;

    std::optional<std::string> unit_;
    std::optional<double> stockUnitSize_;
    std::vector<ProductMeasurementConversion> conversions_;
};

struct PurchaseMeasurementChange {
    std::optional<double> unitCost;
    double stockPerPurchaseUnit = 0;
    double quantity = 0;
    bool operator==(const PurchaseMeasurementChange&) const = default;
};

// Rescales a purchase line to a new purchase unit so its total stock and cost stay the same.
// None when the product cannot take the unit; StockQuantityStateError with the user's sentence
// when the line's figures do not allow it.
std::optional<PurchaseMeasurementChange> changePurchaseMeasurement(std::string_view cost,
                                                                   std::string_view stockPerPurchaseUnit,
                                                                   const StockMeasurementProduct& product,
                                                                   std::string_view quantity, std::string_view newUnit);

}  // namespace norvek::inventory
