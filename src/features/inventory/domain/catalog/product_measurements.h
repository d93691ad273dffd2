#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "features/inventory/domain/catalog/product_measurement_conversion.h"

namespace norvek::inventory {

// Units convert only within one family; standalone options stand for themselves.
enum class MeasurementFamily { mass, volume, count, standalone };

struct MeasurementOption {
    std::string value;
    std::string label;
    std::string unit;
    MeasurementFamily family = MeasurementFamily::standalone;
    std::optional<double> factor;  // base units (g, ml, piece) in one unit
    std::string groupLabel;
    bool operator==(const MeasurementOption&) const = default;
};

struct MeasurementOptionGroup {
    std::string label;
    std::vector<MeasurementOption> options;
    bool operator==(const MeasurementOptionGroup&) const = default;
};

using OptionalText = std::optional<std::string_view>;

// The sixteen built-in units, in the order every option list keeps.
std::span<const MeasurementOption> measurementUnitTable();
const MeasurementOption& stockUnitsMeasurementOption();
MeasurementOption createCurrentValueOption(std::string_view text, std::string_view groupLabel = "Current value");

std::string normalizeMeasurementValue(OptionalText value);
const MeasurementOption* getMeasurementOption(OptionalText value);
// Usable: both quantities above 0 and the source unit in the table.
bool isUsableMeasurementConversion(const ProductMeasurementConversion& conversion);

std::optional<double> convertMeasurementQuantity(OptionalText from, OptionalText to, double quantity);
std::optional<double> convertProductMeasurementQuantity(OptionalText productUnit,
                                                        std::span<const ProductMeasurementConversion> conversions,
                                                        OptionalText from, double quantity);

std::vector<MeasurementOptionGroup> buildMeasurementGroups(std::span<const MeasurementOption> options,
                                                           std::string_view currentValue);
std::vector<MeasurementOptionGroup> getCompatibleMeasurementGroups(std::string_view currentValue,
                                                                   OptionalText baseUnit = std::nullopt);
std::vector<MeasurementOptionGroup> getProductCompatibleMeasurementGroups(
    OptionalText productUnit, std::span<const ProductMeasurementConversion> conversions, std::string_view currentValue);

// Shared by the unit texts of this area: trimmed and lower-cased as the platform does.
std::string trimmedText(std::string_view text);
std::string lowerText(std::string_view text);

}  // namespace norvek::inventory
