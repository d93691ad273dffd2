#pragma once

#include <optional>
#include <string>

#include "features/inventory/domain/catalog/ingredient_product.h"

namespace norvek::inventory {

// What is wrong with one recipe line, shown as a warning with a title and what to do.
struct RecipeLineProblem {
    std::string title;
    std::string message;
    bool operator==(const RecipeLineProblem&) const = default;
};

std::optional<RecipeLineProblem> recipeLineProblem(const IngredientProduct& ingredient, std::string_view unit,
                                                   double quantity);

}  // namespace norvek::inventory
