#pragma once

#include <string>

namespace norvek::inventory {

// sourceQuantity of sourceUnit equal baseQuantity of the product's own unit (1 cup = 120 g).
struct ProductMeasurementConversion {
    double sourceQuantity = 0;
    std::string sourceUnit;
    double baseQuantity = 0;
    bool operator==(const ProductMeasurementConversion&) const = default;
};

}  // namespace norvek::inventory
