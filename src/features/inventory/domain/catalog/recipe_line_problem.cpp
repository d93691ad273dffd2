#include "features/inventory/domain/catalog/recipe_line_problem.h"

#include <array>
#include <charconv>
#include <cmath>

#include "features/inventory/domain/catalog/product_measurements.h"
#include "features/inventory/domain/catalog/stock_quantity.h"

namespace norvek::inventory {
namespace {

std::string quantityText(double quantity) {
    if (std::trunc(quantity) != quantity) return shortestNumberText(quantity);
    std::array<char, 400> buffer{};
    return {buffer.data(),
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), quantity, std::chars_format::fixed, 0).ptr};
}

}  // namespace

std::optional<RecipeLineProblem> recipeLineProblem(const IngredientProduct& ingredient, std::string_view unit,
                                                   double quantity) {
    const std::string& name = ingredient.name;
    if (!std::isfinite(quantity) || quantity < 0)
        return RecipeLineProblem{name + " has no valid quantity.", "Enter a quantity of zero or more on this line."};
    const std::string lineUnit = trimmedText(unit);
    const std::string stockUnit = ingredient.unit ? trimmedText(*ingredient.unit) : std::string();
    const auto optionalOf = [](const std::string& text) {
        return text.empty() ? std::nullopt : std::optional<std::string_view>(text);
    };
    const bool converts = convertProductMeasurementQuantity(optionalOf(stockUnit), ingredient.measurementConversions,
                                                            optionalOf(lineUnit), quantity)
                              .has_value();
    if (!converts) {
        const std::string stockedIn = stockUnit.empty() ? "no unit" : stockUnit;
        std::string title = lineUnit.empty()
                                ? name + " has no unit on this line, but it is stocked in " + stockedIn + "."
                                : name + " is used as " + quantityText(quantity) + " " + lineUnit +
                                      ", but it is stocked in " + stockedIn + " and has no conversion from " +
                                      lineUnit + ".";
        std::string message =
            stockUnit.empty()
                ? "Set a unit on " + name + ", then check this line's quantity and unit."
                : "Change this line to " + stockUnit +
                      (lineUnit.empty() ? "" : ", or add a measurement conversion for " + lineUnit + " on " + name) +
                      ".";
        return RecipeLineProblem{std::move(title), std::move(message)};
    }
    if (ingredient.recipeCostUnavailable)
        return RecipeLineProblem{name + " has its own recipe, and that recipe has a problem.",
                                 "Fix the recipe of " + name + " first."};
    return std::nullopt;
}

}  // namespace norvek::inventory
