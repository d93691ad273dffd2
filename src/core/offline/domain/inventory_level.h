#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace norvek::offline {

// The stock fields of a catalogue product's branch level, as kept in the offline product
// projection. Only what stock journalling reads; the catalogue model owns the full record.
struct InventoryLevel {
    std::string branchId;  // empty when absent or not a text
    double onHand = 0;     // a number, or a text holding a decimal number; anything else is 0

    static InventoryLevel fromJson(const nlohmann::json& json);
};

// The stock fields of one consignment lot in a branch's consignment snapshot.
struct ConsignmentStockRecord {
    std::optional<std::string> id;  // none when absent or not a text
    double remainingQuantity = 0;

    static ConsignmentStockRecord fromJson(const nlohmann::json& json);
};

}  // namespace norvek::offline
