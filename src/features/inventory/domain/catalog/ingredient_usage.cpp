#include "features/inventory/domain/catalog/ingredient_usage.h"

#include <cmath>

#include "core/common/pos_exception.h"
#include "features/inventory/domain/catalog/product_measurements.h"
#include "features/inventory/domain/catalog/recipe_quantity.h"
#include "features/inventory/domain/catalog/stock_quantity.h"

namespace norvek::inventory {
namespace {

std::string commaAsPoint(QString text) { return text.replace(u',', u'.').toStdString(); }

std::optional<double> positiveNumber(const QString& text) {
    const auto number = readLenientNumber(commaAsPoint(text));
    return number && std::isfinite(*number) && *number > 0 ? number : std::nullopt;
}

std::optional<double> sizeOf(const QRegularExpressionMatch& match, const std::string& unit) {
    const auto number = positiveNumber(match.captured(1));
    if (!number) return std::nullopt;
    return convertMeasurementQuantity(match.captured(2).toStdString(), unit, *number);
}

bool usable(std::optional<double> value) { return value && std::isfinite(*value) && *value > 0; }

std::optional<double> ownCost(const IngredientProduct& product) {
    return product.hasOwnCostPrice ? product.ownCostPrice : product.costPrice;
}

}  // namespace

const QRegularExpression& ingredientPackPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"((\d+(?:[.,]\d+)?)\s*(tbsp|tsp|dozen|slice|scoop|shot|pair|each|unit|cup|kg|lb|oz|ml|g|l)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

double ingredientPackageQuantity(const IngredientProduct& product) {
    if (!product.unit || trimmedText(*product.unit).empty()) return 1;
    const std::string& unit = *product.unit;
    const QString serving = QString::fromStdString(product.servingSize ? trimmedText(*product.servingSize) : "");
    if (!serving.isEmpty()) {
        std::optional<double> candidate;
        if (const auto match = ingredientPackPattern().match(serving); match.hasMatch()) {
            candidate = sizeOf(match, unit);
        } else {
            // A bare count ("6") is taken as written.
            static const QRegularExpression plain(QStringLiteral(R"(\d+(?:\.\d+)?)"));
            const auto number = plain.match(QString(serving).replace(u',', u'.'));
            if (number.hasMatch()) candidate = readLenientNumber(number.captured(0).toStdString());
        }
        if (usable(candidate)) return *candidate;
    }
    const QString names = QString::fromStdString(product.name + " " + product.displayName.value_or(""));
    for (auto matches = ingredientPackPattern().globalMatch(names); matches.hasNext();) {
        const auto size = sizeOf(matches.next(), unit);
        if (usable(size)) return *size;
    }
    return 1;
}

double ingredientUnitCost(const IngredientProduct* product, bool preferExplicitCost) {
    if (!product) return 0;
    const double package = ingredientPackageQuantity(*product);
    if (preferExplicitCost && product->costPrice) return *product->costPrice / package;
    const std::optional<double> own = ownCost(*product);
    std::optional<double> purchaseUnitCost;
    if (const auto& link = product->primarySupplier;
        link && link->costPrice && link->purchaseQuantity.value_or(1) > 0) {
        purchaseUnitCost = *link->costPrice / link->purchaseQuantity.value_or(1);
    } else if (!product->multipleSuppliers && product->defaultPurchaseUnit && product->defaultPurchaseCostPrice &&
               product->defaultPurchaseQuantity && *product->defaultPurchaseQuantity > 0) {
        purchaseUnitCost = *product->defaultPurchaseCostPrice / *product->defaultPurchaseQuantity;
    }
    // Without any cost the product is costed at its selling price.
    if (!purchaseUnitCost) return own.value_or(product->basePrice) / package;
    // The supplier's current price, shifted by how far the product's own cost sits from the
    // purchase cost the back office based it on.
    const std::optional<double> reference =
        product->purchaseCostPrice ? product->purchaseCostPrice : product->baseCostPrice;
    const double adjustment = own && reference ? *own - *reference : 0;
    return (*purchaseUnitCost + adjustment) / package;
}

double ingredientDisplayCost(const IngredientProduct* product) {
    if (!product) return 0;
    if (const auto own = ownCost(*product)) return *own;
    if (product->primarySupplier && product->primarySupplier->costPrice) return *product->primarySupplier->costPrice;
    return product->basePrice;
}

double ingredientStockQuantity(const IngredientProduct& product) {
    const double package = ingredientPackageQuantity(product);
    return getMeasurementOption(product.unit) && package > 0 ? 1 / package : 1;
}

IngredientUsage::IngredientUsage(const IngredientProduct& product, std::string_view quantityText, std::string_view unit,
                                 int decimalPlaces, bool preferExplicitCost)
    : unitCost_(ingredientUnitCost(&product, preferExplicitCost)) {
    const std::string text = trimmedText(quantityText);
    const auto value = readLenientNumber(commaAsPoint(QString::fromStdString(text)));
    bool valid = true;
    if (decimalPlaces == 12) {
        try {
            recipeQuantityInput(text);
        } catch (const core::FormatError&) {
            valid = false;
        }
    }
    const QRegularExpression shape(QStringLiteral("^\\d+(?:[.,]\\d{1,%1})?$").arg(decimalPlaces));
    const double minimum = decimalPlaces == 12 ? 0.000000000001 : 0.001;
    valid = valid && shape.match(QString::fromStdString(text)).hasMatch() && value && std::isfinite(*value) &&
            *value >= minimum && *value <= 1'000'000;
    if (!valid) {
        error_ = decimalPlaces == 12 ? "Enter a quantity from 0.000000000001 to 1,000,000 with up to 12 decimal places."
                                     : "Enter a quantity from 0.001 to 1,000,000 with at most three decimal places.";
        return;
    }
    if (trimmedText(unit).empty()) {
        error_ = "Choose a compatible unit.";
        return;
    }
    const auto base = convertProductMeasurementQuantity(product.unit, product.measurementConversions, unit, *value);
    if (!usable(base)) {
        error_ = "Choose a unit compatible with this product.";
        return;
    }
    baseQuantity_ = base;
}

std::optional<double> IngredientUsage::totalCost() const {
    if (error_) return std::nullopt;
    return *baseQuantity_ * unitCost_;
}

}  // namespace norvek::inventory
