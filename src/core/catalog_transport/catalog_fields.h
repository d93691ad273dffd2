#pragma once

#include <array>
#include <string_view>

namespace norvek::catalog {

// The two catalogue roles, always handled in this order.
inline constexpr std::array<std::string_view, 2> kCatalogRoles = {"catalog", "managementCatalog"};

// The ten catalogue fields of a role, in order; each holds a list.
inline constexpr std::array<std::string_view, 10> kCatalogFields = {
    "categories", "prepStations", "menus",      "suppliers",         "modifierGroups",
    "products",   "combos",       "priceLists", "wholesaleAccounts", "inventoryLevels"};

bool isCatalogField(std::string_view key);

}  // namespace norvek::catalog
