#pragma once

#include <QRegularExpression>

#include <optional>
#include <string>
#include <string_view>

#include "features/inventory/domain/catalog/ingredient_product.h"

namespace norvek::inventory {

// A quantity with its unit in a serving size or a product name ("330ml", "1,5 kg"); compiled once.
const QRegularExpression& ingredientPackPattern();

// How many units of the product's own unit one stock unit holds; always above 0.
double ingredientPackageQuantity(const IngredientProduct& product);
double ingredientUnitCost(const IngredientProduct* product, bool preferExplicitCost = false);
double ingredientDisplayCost(const IngredientProduct* product);
double ingredientStockQuantity(const IngredientProduct& product);

// One entered ingredient quantity checked against its product.
class IngredientUsage {
public:
    IngredientUsage(const IngredientProduct& product, std::string_view quantityText, std::string_view unit,
                    int decimalPlaces = 3, bool preferExplicitCost = false);

    const std::optional<std::string>& error() const { return error_; }
    const std::optional<double>& baseQuantity() const { return baseQuantity_; }
    double unitCost() const { return unitCost_; }
    std::optional<double> totalCost() const;

private:
    std::optional<std::string> error_;
    std::optional<double> baseQuantity_;
    double unitCost_ = 0;
};

}  // namespace norvek::inventory
