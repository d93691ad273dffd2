#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/inventory/domain/catalog/product_measurement_conversion.h"

namespace norvek::inventory {

// The fields of a product that the recipe rules read, as the product record carries them.
struct IngredientProduct {
    struct SupplierCost {
        std::optional<double> costPrice;
        std::optional<double> purchaseQuantity;
    };

    std::string name;
    std::optional<std::string> displayName;
    std::optional<std::string> unit;
    std::optional<std::string> servingSize;
    std::vector<ProductMeasurementConversion> measurementConversions;
    double basePrice = 0;
    std::optional<double> costPrice;
    bool hasOwnCostPrice = false;  // the key was present, even with no value
    std::optional<double> ownCostPrice;
    std::optional<double> purchaseCostPrice;
    std::optional<double> baseCostPrice;
    std::optional<SupplierCost> primarySupplier;
    bool multipleSuppliers = false;
    std::optional<std::string> defaultPurchaseUnit;
    std::optional<double> defaultPurchaseQuantity;
    std::optional<double> defaultPurchaseCostPrice;
    bool recipeCostUnavailable = false;
};

}  // namespace norvek::inventory
