#include "features/inventory/domain/catalog/stocktake_count_variant.h"

#include <gtest/gtest.h>

#include "features/inventory/domain/catalog/stock_quantity.h"

namespace norvek::inventory {
namespace {

using nlohmann::json;

TEST(StocktakeCountVariant, WorksOutStockUnitsOfAVariant) {
    struct Case {
        std::optional<std::string_view> productUnit, size, variantUnit;
        double quantity;
        std::optional<double> expected;
    } cases[] = {
        {"ml", "Red wine 750ml", "ml", 175, 0.233333333333},
        {"ml", "Red wine 750ml", "l", 1, 1.333333333333},
        {"each", "12", "each", 6, 0.5},
        {"ml", "500 g", "ml", 250, 250},  // a size in another family divides by nothing
        {"ml", "Red wine 750ml", "g", 100, std::nullopt},
        {"ml", "Red wine 750ml", "ml", 0, std::nullopt},
        {"bottle", "750 ml", std::nullopt, 150, 0.2},
        {"ml", std::nullopt, "ml", 330, 330},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.size.value_or("none")) + " / " + std::to_string(c.quantity));
        EXPECT_EQ(stocktakeVariantStockUnits(c.productUnit, c.size, c.variantUnit, c.quantity), c.expected);
    }
}

// A glass of a 750 ml bottle is 0.2333… stock units, which has no exact twelve-decimal form:
// as a plain quotient every total counted in glasses failed the evidence check.
TEST(StocktakeCountVariant, GlassesOfABottleCanBeCounted) {
    const double glass = *stocktakeVariantStockUnits("ml", "Red wine 750ml", "ml", 175);
    EXPECT_THROW(stockQuantityEvidenceTicks(175.0 / 750.0, std::nullopt), StockQuantityStateError);
    const StockTicks perGlass = stockQuantityEvidenceTicks(glass, std::nullopt);
    EXPECT_EQ(stockQuantityTicksText(perGlass), "0.233333333333");
    const StockTicks threeGlasses = stockQuantityMultiplyTicks(stockQuantityEvidenceTicks(3, "3"), perGlass);
    EXPECT_EQ(stockQuantityTicksText(threeGlasses), "0.699999999999");
    // A typed count still goes through the check.
    EXPECT_THROW(stockQuantityEvidenceTicks(1.0 / 3.0, std::nullopt), StockQuantityStateError);
}

TEST(StocktakeCountVariant, ReadsTheCountableVariantsOfALine) {
    const json line = json::parse(R"({
        "productId": "p1", "productName": "House red",
        "product": {"unit": " ml ", "name": "Red wine 750ml", "variants": [
            {"id": "glass", "name": "Glass", "isActive": true, "unit": "ml", "unitQuantity": 175},
            {"id": "bottle", "isActive": true, "unit": "l", "unitQuantity": 0.75},
            {"id": "carafe", "name": "Carafe", "isActive": "true", "unit": "ml", "unitQuantity": 500},
            {"id": "mulled", "name": "Mulled", "isActive": true, "inventoryMode": "recipe"},
            {"id": "own", "name": "Own", "isActive": true, "inventoryMode": "separate", "inventoryProductId": " p1 ",
             "unitQuantity": 9},
            {"id": "other", "name": "Other", "isActive": true, "inventoryMode": "separate", "inventoryProductId": "p2"},
            {"id": 7, "name": "Whole", "isActive": true},
            {"id": "kilo", "name": "Kilo", "isActive": true, "unit": "kg", "unitQuantity": 1},
            "junk"
        ]}
    })");
    EXPECT_EQ(StocktakeCountVariant::fromLineJson(line), (std::vector<StocktakeCountVariant>{
                                                             {"glass", "Glass", 0.233333333333},
                                                             {"bottle", "Variant", 1},
                                                             {"own", "Own", 1},
                                                             {"7", "Whole", 1},
                                                         }));
    EXPECT_TRUE(StocktakeCountVariant::fromLineJson(json::parse(R"({"product": "p1"})")).empty());
}

TEST(StocktakeSavedVariantCount, ReadsTolerantly) {
    const auto full = StocktakeSavedVariantCount::fromJson(json::parse(
        R"({"variantId": "v1", "name": " Glass ", "quantity": 3, "unitQuantity": 0.25, "totalQuantity": 0.75,
            "unit": " ml ", "quantityExact": "3"})"));
    EXPECT_EQ(full, (StocktakeSavedVariantCount{"v1", "Glass", 3, 0.25, 0.75, "ml"}));
    const auto bare = StocktakeSavedVariantCount::fromJson(json::parse(R"({"variantId": "v2", "name": "  "})"));
    EXPECT_EQ(bare, (StocktakeSavedVariantCount{"v2", "v2", 0, std::nullopt, std::nullopt, std::nullopt}));
}

}  // namespace
}  // namespace norvek::inventory
