#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvek::inventory {

// The target product ids a modifier option's write payload carries.
std::vector<std::string> modifierRecipeTargetIds(std::string_view behaviorType,
                                                 std::optional<std::string_view> productId,
                                                 const std::vector<std::string>& targetIngredientProductIds);

std::optional<std::string> validateModifierRecipeSource(std::string_view behaviorType,
                                                        std::optional<std::string_view> productId,
                                                        const std::vector<std::string>& targetIngredientProductIds);

// Field key to message; empty when the option editor's fields are acceptable.
std::map<std::string, std::string> validateModifierOptionFields(
    std::string_view behaviorType, std::string_view name, std::string_view priceDelta,
    std::optional<std::string_view> productId, std::string_view recipeQuantity, std::string_view recipeUnit,
    const std::vector<std::string>& targetIngredientProductIds);

}  // namespace norvek::inventory
