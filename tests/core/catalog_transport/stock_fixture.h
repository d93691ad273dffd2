#pragma once

#include <string>

#include "core/catalog_transport/graph_encoder.h"
#include "core/catalog_transport/json_text.h"

// A small two-role catalogue with stock at branch "b1": product p1 with one level and a variant
// whose inventory product ip1 has its own level, and a root list of two levels.
namespace norvek::catalog::testing {

inline std::string staticLevel(const std::string& id, const std::string& productId) {
    return R"({"id":")" + id + R"(","branchId":"b1","productId":")" + productId +
           R"(","lowStockThreshold":null,"reorderPoint":5,"reorderQuantity":10,"reorderQuantityExact":"10","createdAt":"2024-05-01T09:30:00.000Z"})";
}

inline std::string row(
    const std::string& id, const std::string& productId,
    const std::string& dynamic =
        R"("onHand":12.5,"onHandExact":"12.50","version":3,"updatedAt":"2024-05-02T10:00:00.000Z")") {
    auto level = staticLevel(id, productId);
    level.pop_back();
    return level + "," + dynamic + "}";
}

inline std::string role(const std::string& rootLevels, const std::string& categories = "[]") {
    return R"({"categories":)" + categories +
           R"(,"prepStations":[],"menus":[{"sections":[{"items":[{"product":null}]}]}],)"
           R"("suppliers":[],"modifierGroups":[],"products":[{"id":"p1","name":"Tea","inventoryLevels":[)" +
           staticLevel("L1", "p1") + R"(],"variants":[{"inventoryProduct":{"id":"ip1","inventoryLevels":[)" +
           staticLevel("L2", "ip1") +
           R"(]}}]}],"combos":[],"priceLists":[],"wholesaleAccounts":[],"inventoryLevels":)" + rootLevels + "}";
}

inline std::string defaultRootLevels() { return "[" + staticLevel("L1", "p1") + "," + staticLevel("L3", "p3") + "]"; }

inline std::string catalogue(const std::string& catalogRole = role(defaultRootLevels())) {
    return R"({"catalog":)" + catalogRole + R"(,"managementCatalog":)" + role(defaultRootLevels()) + "}";
}

inline std::string overlay(const std::string& rows = "[" + row("L1", "p1") + "," + row("L2", "ip1") + "," +
                                                     row("L3", "p3") + "]",
                           const std::string& catalogOrder = R"(["L3","L1"])",
                           const std::string& managementOrder = R"(["L1","L3"])") {
    return R"({"format":"norvek-catalog-stock","version":1,"branchId":"b1","rows":)" + rows +
           R"(,"rootOrder":{"catalog":)" + catalogOrder + R"(,"managementCatalog":)" + managementOrder + "}}";
}

inline ValidatedGraph graphOf(const std::string& json) { return encodeCurrentGraph(decodeJsonText(json)); }

}  // namespace norvek::catalog::testing
