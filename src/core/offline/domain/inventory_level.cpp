#include "core/offline/domain/inventory_level.h"

#include "core/offline/domain/physical_inventory_journal.h"

namespace norvek::offline {

InventoryLevel InventoryLevel::fromJson(const nlohmann::json& json) {
    InventoryLevel level;
    if (json.is_object()) {
        const auto branch = json.find("branchId");
        if (branch != json.end() && branch->is_string()) level.branchId = branch->get<std::string>();
        const auto onHand = json.find("onHand");
        if (onHand != json.end()) level.onHand = inventoryJournalNumber(*onHand);
    }
    return level;
}

ConsignmentStockRecord ConsignmentStockRecord::fromJson(const nlohmann::json& json) {
    ConsignmentStockRecord lot;
    if (json.is_object()) {
        const auto id = json.find("id");
        if (id != json.end() && id->is_string()) lot.id = id->get<std::string>();
        const auto remaining = json.find("remainingQuantity");
        if (remaining != json.end()) lot.remainingQuantity = inventoryJournalNumber(*remaining);
    }
    return lot;
}

}  // namespace norvek::offline
