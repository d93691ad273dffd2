#include "features/inventory/domain/catalog/models/modifier_recipe_behavior.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <set>

#include "features/inventory/domain/catalog/product_measurements.h"
#include "features/inventory/domain/catalog/stock_quantity.h"

namespace norvek::inventory {
namespace {

std::vector<std::string> distinctTargets(const std::vector<std::string>& ids) {
    std::vector<std::string> out;
    for (const auto& id : ids) {
        std::string trimmed = trimmedText(id);
        if (!trimmed.empty() && std::find(out.begin(), out.end(), trimmed) == out.end()) out.push_back(trimmed);
    }
    return out;
}

bool isLinked(std::optional<std::string_view> productId) { return productId && !trimmedText(*productId).empty(); }

std::size_t utf16Length(std::string_view text) {
    return std::size_t(QString::fromUtf8(text.data(), qsizetype(text.size())).size());
}

bool acceptableNumber(std::string_view text, double low, double high, double scale) {
    std::string trimmed = trimmedText(text);
    if (trimmed.empty()) return true;
    std::replace(trimmed.begin(), trimmed.end(), ',', '.');
    const auto value = readLenientNumber(trimmed);
    if (!value || !std::isfinite(*value) || *value < low || *value > high) return false;
    const double scaled = *value * scale;
    return std::fabs(scaled - std::round(scaled)) <= 0.000001;
}

}  // namespace

std::vector<std::string> modifierRecipeTargetIds(std::string_view behaviorType,
                                                 std::optional<std::string_view> productId,
                                                 const std::vector<std::string>& targetIngredientProductIds) {
    auto targets = distinctTargets(targetIngredientProductIds);
    if (behaviorType == "remove" || behaviorType == "swap") return targets;
    // An add option linked to a product adds that product itself.
    if (behaviorType == "add" && !isLinked(productId) && !targets.empty()) return {targets.front()};
    return {};
}

std::optional<std::string> validateModifierRecipeSource(std::string_view behaviorType,
                                                        std::optional<std::string_view> productId,
                                                        const std::vector<std::string>& targetIngredientProductIds) {
    if (isLinked(productId)) return std::nullopt;
    if (behaviorType == "swap") return "Recipe swap options need a linked product";
    if (behaviorType == "add" && distinctTargets(targetIngredientProductIds).size() != 1)
        return "Recipe add options need one stock source";
    return std::nullopt;
}

std::map<std::string, std::string> validateModifierOptionFields(
    std::string_view behaviorType, std::string_view name, std::string_view priceDelta,
    std::optional<std::string_view> productId, std::string_view recipeQuantity, std::string_view recipeUnit,
    const std::vector<std::string>& targetIngredientProductIds) {
    std::map<std::string, std::string> errors;
    const std::string trimmedName = trimmedText(name);
    if (trimmedName.empty() || utf16Length(trimmedName) > 120)
        errors["name"] = "Enter an option name of up to 120 characters.";
    if (!acceptableNumber(priceDelta, 0, 99'999'999.99, 100))
        errors["priceDelta"] = "Enter a price from 0 to 99,999,999.99 with at most two decimal places.";
    const bool needsQuantity = behaviorType == "add" || behaviorType == "swap";
    if (!acceptableNumber(recipeQuantity, 0.001, 1'000'000, 1000) ||
        (needsQuantity && trimmedText(recipeQuantity).empty()))
        errors["recipeQuantity"] = "Enter a recipe quantity from 0.001 to 1,000,000 with at most three decimal places.";
    if (utf16Length(trimmedText(recipeUnit)) > 40) errors["recipeUnit"] = "Use a recipe unit of up to 40 characters.";
    if (auto source = validateModifierRecipeSource(behaviorType, productId, targetIngredientProductIds))
        errors["productId"] = std::move(*source);
    if ((behaviorType == "remove" || behaviorType == "swap") && targetIngredientProductIds.empty())
        errors["targetProductIds"] = "Select at least one recipe target";
    const std::set<std::string> unique(targetIngredientProductIds.begin(), targetIngredientProductIds.end());
    if (targetIngredientProductIds.size() > 50 || unique.size() != targetIngredientProductIds.size())
        errors["targetProductIds"] = "Choose up to 50 different recipe targets.";
    return errors;
}

}  // namespace norvek::inventory
