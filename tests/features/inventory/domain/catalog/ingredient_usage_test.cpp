#include "features/inventory/domain/catalog/ingredient_usage.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/common/pos_exception.h"
#include "features/inventory/domain/catalog/recipe_line_problem.h"
#include "features/inventory/domain/catalog/recipe_quantity.h"

namespace norvek::inventory {
namespace {

IngredientProduct productIn(std::optional<std::string> unit, std::optional<std::string> serving = std::nullopt,
                            std::string name = "Item") {
    IngredientProduct product;
    product.name = std::move(name);
    product.unit = std::move(unit);
    product.servingSize = std::move(serving);
    return product;
}

TEST(IngredientUsage, ReadsThePackageQuantity) {
    struct Case {
        IngredientProduct product;
        double package;
        double stockQuantity;
    } cases[] = {
        {productIn("kg", "500g"), 0.5, 2},  {productIn("ml", std::nullopt, "Cola 330ml"), 330, 1.0 / 330},
        {productIn("ml", "6"), 6, 1.0 / 6}, {productIn("ml", "250 g", "Syrup"), 1, 1},
        {productIn("  ", "500g"), 1, 1},    {productIn("bottle", "750 ml"), 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product.name + " " + c.product.unit.value_or("none"));
        EXPECT_DOUBLE_EQ(ingredientPackageQuantity(c.product), c.package);
        EXPECT_DOUBLE_EQ(ingredientStockQuantity(c.product), c.stockQuantity);
    }
}

TEST(IngredientUsage, CostsOneUnitOfTheIngredient) {
    IngredientProduct explicitCost = productIn("kg", "500g");
    explicitCost.costPrice = 40;
    IngredientProduct sellingPrice = productIn("each");
    sellingPrice.hasOwnCostPrice = true;
    sellingPrice.basePrice = 7;
    sellingPrice.costPrice = 3;  // ignored: an own cost of none was stated
    IngredientProduct supplied = productIn("each");
    supplied.primarySupplier = IngredientProduct::SupplierCost{120, 12};
    supplied.hasOwnCostPrice = true;
    supplied.ownCostPrice = 11;
    supplied.purchaseCostPrice = 10;
    IngredientProduct defaultPurchase = productIn("each");
    defaultPurchase.defaultPurchaseUnit = "case";
    defaultPurchase.defaultPurchaseCostPrice = 48;
    defaultPurchase.defaultPurchaseQuantity = 24;
    IngredientProduct severalSuppliers = defaultPurchase;
    severalSuppliers.multipleSuppliers = true;
    severalSuppliers.basePrice = 5;
    struct Case {
        const char* name;
        const IngredientProduct* product;
        bool preferExplicit;
        double unitCost;
        double displayCost;
    } cases[] = {
        {"explicit cost per kg", &explicitCost, true, 80, 40},      {"selling price", &sellingPrice, false, 7, 7},
        {"supplier shifted by own cost", &supplied, false, 11, 11}, {"default purchase", &defaultPurchase, false, 2, 0},
        {"several suppliers", &severalSuppliers, false, 5, 5},      {"no product", nullptr, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(ingredientUnitCost(c.product, c.preferExplicit), c.unitCost);
        EXPECT_DOUBLE_EQ(ingredientDisplayCost(c.product), c.displayCost);
    }
}

TEST(IngredientUsage, ChecksTheEnteredQuantityAndUnit) {
    IngredientProduct flour = productIn("g");
    flour.costPrice = 0.01;
    const char* three = "Enter a quantity from 0.001 to 1,000,000 with at most three decimal places.";
    const char* twelve = "Enter a quantity from 0.000000000001 to 1,000,000 with up to 12 decimal places.";
    struct Case {
        const char* text;
        const char* unit;
        int places;
        std::optional<std::string> error;
        std::optional<double> base;
    } cases[] = {
        {"1,5", "kg", 3, std::nullopt, 1500},
        {".5", "g", 3, three, std::nullopt},
        {"1.2345", "g", 3, three, std::nullopt},
        {"0", "g", 3, three, std::nullopt},
        {"0,0005", "g", 12, std::nullopt, 0.0005},
        {"1,500", "g", 12, twelve, std::nullopt},
        {"2", " ", 3, "Choose a compatible unit.", std::nullopt},
        {"2", "ml", 3, "Choose a unit compatible with this product.", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.unit);
        const IngredientUsage usage(flour, c.text, c.unit, c.places);
        EXPECT_EQ(usage.error(), c.error);
        EXPECT_EQ(usage.baseQuantity(), c.base);
        EXPECT_DOUBLE_EQ(usage.unitCost(), 0.01);
        EXPECT_EQ(usage.totalCost().has_value(), !c.error);
    }
    EXPECT_DOUBLE_EQ(*IngredientUsage(flour, "2", "kg").totalCost(), 20);
}

TEST(RecipeQuantity, ReadsTypedQuantitiesExactly) {
    struct Case {
        const char* text;
        std::optional<nlohmann::json> expected;
        const char* failure;
    } cases[] = {
        {"  ", std::nullopt, nullptr},
        {"1,5", nlohmann::json(1.5), nullptr},
        {"1234,567", nlohmann::json(1234.567), nullptr},
        {"999999.999999999999", nlohmann::json("999999.999999999999"), nullptr},
        {"0.100", nlohmann::json(0.1), nullptr},
        {"1,500", std::nullopt, "Enter an unambiguous recipe quantity."},
        {"0,500", std::nullopt, "Enter an unambiguous recipe quantity."},
        {"0", std::nullopt, "Recipe quantity must be above zero."},
        {"-1", std::nullopt, "Stock quantity must be within the allowed limit of 1,000,000."},
        {"1000000.000000000001", std::nullopt, "Stock quantity must be within the allowed limit of 1,000,000."},
        {"1.0000000000001", std::nullopt, "Use a complete quantity with up to 12 decimal places."},
        {"1e3", std::nullopt, "Use a complete quantity with up to 12 decimal places."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.failure) {
            try {
                recipeQuantityInput(c.text);
                ADD_FAILURE() << "accepted";
            } catch (const core::FormatError& error) {
                EXPECT_EQ(error.userMessage(), c.failure);
            }
        } else {
            EXPECT_EQ(recipeQuantityInput(c.text), c.expected);
        }
    }
}

TEST(RecipeLineProblem, NamesWhatIsWrongWithALine) {
    const IngredientProduct kilos = productIn("kg", std::nullopt, "Flour");
    const IngredientProduct unitless = productIn(std::nullopt, std::nullopt, "Salt");
    IngredientProduct brokenRecipe = productIn("kg", std::nullopt, "Dough");
    brokenRecipe.recipeCostUnavailable = true;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const IngredientProduct* ingredient;
        const char* unit;
        double quantity;
        std::optional<RecipeLineProblem> expected;
    } cases[] = {
        {&kilos, "cup", 2,
         RecipeLineProblem{"Flour is used as 2 cup, but it is stocked in kg and has no conversion from cup.",
                           "Change this line to kg, or add a measurement conversion for cup on Flour."}},
        {&kilos, "cup", 2.5,
         RecipeLineProblem{"Flour is used as 2.5 cup, but it is stocked in kg and has no conversion from cup.",
                           "Change this line to kg, or add a measurement conversion for cup on Flour."}},
        {&kilos, "g", 0, std::nullopt},
        {&kilos, "g", -1,
         RecipeLineProblem{"Flour has no valid quantity.", "Enter a quantity of zero or more on this line."}},
        {&kilos, "g", nan,
         RecipeLineProblem{"Flour has no valid quantity.", "Enter a quantity of zero or more on this line."}},
        {&unitless, "", 1, std::nullopt},
        {&brokenRecipe, "g", 1,
         RecipeLineProblem{"Dough has its own recipe, and that recipe has a problem.",
                           "Fix the recipe of Dough first."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ingredient->name + " " + c.unit);
        EXPECT_EQ(recipeLineProblem(*c.ingredient, c.unit, c.quantity), c.expected);
    }
}

}  // namespace
}  // namespace norvek::inventory
