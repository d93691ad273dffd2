#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace norvek::offline {

// One written stock record of a change: product projections ("catalog"/"product") and
// consignment snapshots ("inventory"/"consignment_snapshot") count, others are ignored.
struct PhysicalInventoryState {
    nlohmann::json after = nlohmann::json::object();
    nlohmann::json before = nlohmann::json::object();  // empty object when nothing was stored
    std::string id;
    std::string partition;
    std::string type;
};

// How much an offline change moved stock, so the stock can be rebuilt once the back office's
// own count arrives. None when nothing moved by more than 1e-9.
std::optional<nlohmann::ordered_json> buildPhysicalInventoryJournal(
    const std::string& action, const std::string& sourceId, const std::string& branchId, const std::string& mutationId,
    const std::optional<std::string>& refundId, std::int64_t sequence,
    const std::vector<PhysicalInventoryState>& states);

// A quantity: a number's value, or a text holding a decimal number (blanks around allowed);
// anything else, including a missing value, is 0.
double inventoryJournalNumber(const nlohmann::json& value);
// Each element of a list as inventoryJournalMap; anything else gives no rows.
std::vector<nlohmann::json> inventoryJournalRows(const nlohmann::json& value);
// A copy of an object, else an empty object.
nlohmann::json inventoryJournalMap(const nlohmann::json& value);

}  // namespace norvek::offline
