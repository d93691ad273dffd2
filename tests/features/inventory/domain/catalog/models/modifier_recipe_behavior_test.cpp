#include "features/inventory/domain/catalog/models/modifier_recipe_behavior.h"

#include <gtest/gtest.h>

namespace norvek::inventory {
namespace {

using Ids = std::vector<std::string>;

TEST(ModifierRecipeBehavior, ChoosesTheTargetsThePayloadCarries) {
    struct Case {
        const char* behavior;
        std::optional<std::string_view> productId;
        Ids targets;
        Ids expected;
    } cases[] = {
        {"add", std::nullopt, {" a ", "b"}, {"a"}},
        {"add", "p1", {" a ", "b"}, {}},
        {"add", " ", {}, {}},
        {"remove", std::nullopt, {"a", "a ", "b", ""}, {"a", "b"}},
        {"swap", "p1", {"b", "a"}, {"b", "a"}},
        {"standard", std::nullopt, {"a"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behavior);
        EXPECT_EQ(modifierRecipeTargetIds(c.behavior, c.productId, c.targets), c.expected);
    }
}

TEST(ModifierRecipeBehavior, ValidatesTheOptionFields) {
    Ids many;
    for (int i = 0; i < 51; ++i) many.push_back("t" + std::to_string(i));
    struct Case {
        const char* what;
        const char* behavior;
        const char* name;
        const char* price;
        std::optional<std::string_view> productId;
        const char* quantity;
        Ids targets;
        std::map<std::string, std::string> expected;
    } cases[] = {
        {"clean standard", "standard", "Extra shot", "1.00", std::nullopt, "", {}, {}},
        {"price of three decimals",
         "standard",
         "Extra",
         "1.005",
         std::nullopt,
         "",
         {},
         {{"priceDelta", "Enter a price from 0 to 99,999,999.99 with at most two decimal places."}}},
        {"blank quantity on remove", "remove", "No onion", "", std::nullopt, "", {"onion"}, {}},
        {"blank quantity on add",
         "add",
         "Add cheese",
         "0",
         "cheese",
         "",
         {},
         {{"recipeQuantity", "Enter a recipe quantity from 0.001 to 1,000,000 with at most three decimal places."}}},
        {"unlinked swap without targets",
         "swap",
         "Swap",
         "",
         std::nullopt,
         "1",
         {},
         {{"productId", "Recipe swap options need a linked product"},
          {"targetProductIds", "Select at least one recipe target"}}},
        {"add with two sources",
         "add",
         "Add",
         "",
         std::nullopt,
         "1",
         {"a", "b"},
         {{"productId", "Recipe add options need one stock source"}}},
        {"51 targets",
         "remove",
         "Plain",
         "",
         std::nullopt,
         "",
         many,
         {{"targetProductIds", "Choose up to 50 different recipe targets."}}},
        {"a target twice",
         "remove",
         "Plain",
         "",
         std::nullopt,
         "",
         {"a", "a"},
         {{"targetProductIds", "Choose up to 50 different recipe targets."}}},
        {"blank name",
         "standard",
         "  ",
         "",
         std::nullopt,
         "",
         {},
         {{"name", "Enter an option name of up to 120 characters."}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(validateModifierOptionFields(c.behavior, c.name, c.price, c.productId, c.quantity, "g", c.targets),
                  c.expected);
    }
    EXPECT_EQ(
        validateModifierOptionFields("standard", std::string(121, 'x'), "", std::nullopt, "", "", {}).count("name"),
        1u);
    EXPECT_EQ(validateModifierOptionFields("standard", "x", "", std::nullopt, "", std::string(41, 'u'), {})
                  .count("recipeUnit"),
              1u);
}

}  // namespace
}  // namespace norvek::inventory
