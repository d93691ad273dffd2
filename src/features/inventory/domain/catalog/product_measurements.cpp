#include "features/inventory/domain/catalog/product_measurements.h"

#include <QString>

#include <array>
#include <cmath>

namespace norvek::inventory {
namespace {

using enum MeasurementFamily;

const std::array<MeasurementOption, 16> kUnits = {{
    {"g", "Gram (g)", "g", mass, 1, "Mass"},
    {"kg", "Kilogram (kg)", "kg", mass, 1000, "Mass"},
    {"oz", "Ounce (oz)", "oz", mass, 28.3495, "Mass"},
    {"lb", "Pound (lb)", "lb", mass, 453.592, "Mass"},
    {"ml", "Millilitre (ml)", "ml", volume, 1, "Volume"},
    {"l", "Litre (l)", "l", volume, 1000, "Volume"},
    {"tsp", "Teaspoon (tsp)", "tsp", volume, 5, "Volume"},
    {"tbsp", "Tablespoon (tbsp)", "tbsp", volume, 15, "Volume"},
    {"cup", "Cup", "cup", volume, 250, "Volume"},
    {"each", "Each", "each", count, 1, "Count"},
    {"unit", "Unit", "unit", count, 1, "Count"},
    {"slice", "Slice", "slice", count, 1, "Count"},
    {"scoop", "Scoop", "scoop", count, 1, "Count"},
    {"shot", "Shot", "shot", count, 1, "Count"},
    {"pair", "Pair", "pair", count, 2, "Count"},
    {"dozen", "Dozen", "dozen", count, 12, "Count"},
}};

constexpr std::array<std::string_view, 4> kGroupOrder = {"Mass", "Volume", "Count", "Current value"};

std::vector<MeasurementOption> rowsOf(const std::vector<MeasurementFamily>& families) {
    std::vector<MeasurementOption> rows;
    for (const auto& row : kUnits)
        if (std::find(families.begin(), families.end(), row.family) != families.end()) rows.push_back(row);
    return rows;
}

}  // namespace

std::string trimmedText(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size())).trimmed().toStdString();
}

std::string lowerText(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size())).toLower().toStdString();
}

std::span<const MeasurementOption> measurementUnitTable() { return kUnits; }

const MeasurementOption& stockUnitsMeasurementOption() {
    static const MeasurementOption option{"stock units", "Stock units", "stock units",
                                          standalone,    std::nullopt,  "Count"};
    return option;
}

MeasurementOption createCurrentValueOption(std::string_view text, std::string_view groupLabel) {
    return {std::string(text), std::string(text), std::string(text), standalone, std::nullopt, std::string(groupLabel)};
}

std::string normalizeMeasurementValue(OptionalText value) {
    if (!value) return {};
    return QString::fromUtf8(value->data(), qsizetype(value->size())).trimmed().toLower().toStdString();
}

const MeasurementOption* getMeasurementOption(OptionalText value) {
    const std::string key = normalizeMeasurementValue(value);
    if (key.empty()) return nullptr;
    for (const auto& row : kUnits)
        if (row.value == key) return &row;
    return nullptr;
}

bool isUsableMeasurementConversion(const ProductMeasurementConversion& conversion) {
    return conversion.sourceQuantity > 0 && conversion.baseQuantity > 0 &&
           getMeasurementOption(conversion.sourceUnit) != nullptr;
}

std::optional<double> convertMeasurementQuantity(OptionalText from, OptionalText to, double quantity) {
    if (!std::isfinite(quantity)) return std::nullopt;
    const std::string fromKey = normalizeMeasurementValue(from);
    const std::string toKey = normalizeMeasurementValue(to);
    // An absent unit is taken to be the same unit.
    if (fromKey.empty() || toKey.empty() || fromKey == toKey) return quantity;
    const MeasurementOption* source = getMeasurementOption(fromKey);
    const MeasurementOption* target = getMeasurementOption(toKey);
    if (!source || !target || source->family != target->family) return std::nullopt;
    return quantity * *source->factor / *target->factor;
}

std::optional<double> convertProductMeasurementQuantity(OptionalText productUnit,
                                                        std::span<const ProductMeasurementConversion> conversions,
                                                        OptionalText from, double quantity) {
    if (const auto direct = convertMeasurementQuantity(from, productUnit, quantity)) return direct;
    const MeasurementOption* source = getMeasurementOption(from);
    if (!source || !productUnit || trimmedText(*productUnit).empty()) return std::nullopt;
    for (const auto& conversion : conversions) {
        if (!isUsableMeasurementConversion(conversion)) continue;
        if (getMeasurementOption(conversion.sourceUnit)->family != source->family) continue;
        const auto inSource = convertMeasurementQuantity(from, conversion.sourceUnit, quantity);
        if (!inSource) return std::nullopt;
        return *inSource / conversion.sourceQuantity * conversion.baseQuantity;
    }
    return std::nullopt;
}

std::vector<MeasurementOptionGroup> buildMeasurementGroups(std::span<const MeasurementOption> options,
                                                           std::string_view currentValue) {
    std::array<std::vector<MeasurementOption>, kGroupOrder.size()> buckets;
    for (const auto& option : options) {
        const auto at = std::find(kGroupOrder.begin(), kGroupOrder.end(), option.groupLabel);
        if (at != kGroupOrder.end()) buckets[std::size_t(at - kGroupOrder.begin())].push_back(option);
    }
    // Listed under its normalised key: a product kept in "KG" is not offered a second kilogram.
    const std::string key = normalizeMeasurementValue(currentValue);
    const bool listed = std::any_of(options.begin(), options.end(),
                                    [&](const MeasurementOption& option) { return option.value == key; });
    if (!key.empty() && !listed) buckets.back().push_back(createCurrentValueOption(trimmedText(currentValue)));
    std::vector<MeasurementOptionGroup> groups;
    for (std::size_t i = 0; i < buckets.size(); ++i)
        if (!buckets[i].empty()) groups.push_back({std::string(kGroupOrder[i]), std::move(buckets[i])});
    return groups;
}

std::vector<MeasurementOptionGroup> getCompatibleMeasurementGroups(std::string_view currentValue,
                                                                   OptionalText baseUnit) {
    const MeasurementOption* base = getMeasurementOption(baseUnit);
    if (!base) return buildMeasurementGroups(kUnits, currentValue);
    return buildMeasurementGroups(rowsOf({base->family}), currentValue);
}

std::vector<MeasurementOptionGroup> getProductCompatibleMeasurementGroups(
    OptionalText productUnit, std::span<const ProductMeasurementConversion> conversions,
    std::string_view currentValue) {
    const MeasurementOption* own = getMeasurementOption(productUnit);
    if (!own) return getCompatibleMeasurementGroups(currentValue, productUnit);
    std::vector<MeasurementFamily> families{own->family};
    for (const auto& conversion : conversions)
        if (isUsableMeasurementConversion(conversion))
            families.push_back(getMeasurementOption(conversion.sourceUnit)->family);
    return buildMeasurementGroups(rowsOf(families), currentValue);
}

}  // namespace norvek::inventory
