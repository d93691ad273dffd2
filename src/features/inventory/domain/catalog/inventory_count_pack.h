#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvek::inventory {

// A named pack size a counter adds to a stock count in whole packs.
struct InventoryCountPack {
    std::string id;  // lower-cased name, ":" and the size, as in case:24
    std::string name;
    double units = 0;

    static std::vector<InventoryCountPack> fromSupplierLinks(const nlohmann::json& links);
    static std::vector<InventoryCountPack> fromJsonList(const nlohmann::json& value);
    nlohmann::ordered_json toJson() const;

    // The tick text of the count after adding whole packs, or none for unusable input.
    std::optional<std::string> addToCountExact(std::string_view current, std::string_view packs) const;

    bool operator==(const InventoryCountPack&) const = default;
};

// The text form of a JSON value as the catalogue records print it ("24", "2.5", "true").
std::string jsonValueText(const nlohmann::json& value);

}  // namespace norvek::inventory
