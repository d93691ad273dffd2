#include "features/inventory/domain/catalog/inventory_count_pack.h"

#include <gtest/gtest.h>

#include "features/inventory/domain/catalog/stock_quantity.h"

namespace norvek::inventory {
namespace {

using nlohmann::json;

TEST(InventoryCountPack, BuildsOnePackPerNameAndSize) {
    const json links = json::parse(R"([
        {"purchaseUnit": "Case", "purchaseQuantity": 24},
        {"purchaseUnit": "case", "purchaseQuantity": 24.0},
        {"purchaseUnit": "Tray", "purchaseQuantity": "2.5"},
        {"purchaseUnit": "Each", "purchaseQuantity": 1},
        {"purchaseUnit": "Crate", "purchaseQuantity": 0},
        {"purchaseUnit": "Pallet", "purchaseQuantity": 1000001},
        {"purchaseUnit": "  ", "purchaseQuantity": 12},
        {"purchaseUnit": "Bag"},
        "not a link"
    ])");
    const auto packs = InventoryCountPack::fromSupplierLinks(links);
    EXPECT_EQ(packs, (std::vector<InventoryCountPack>{{"case:24", "Case", 24}, {"tray:2.5", "Tray", 2.5}}));
    EXPECT_EQ(packs.front().toJson().dump(), R"({"id":"case:24","name":"Case","units":24.0})");
    const json stored = json::parse(R"([{"id": "forged", "name": "Case", "units": 24}, 7])");
    EXPECT_EQ(InventoryCountPack::fromJsonList(stored), (std::vector<InventoryCountPack>{{"case:24", "Case", 24}}));
    EXPECT_TRUE(InventoryCountPack::fromJsonList(json::object()).empty());
}

TEST(InventoryCountPack, AddsWholePacksExactly) {
    const InventoryCountPack dozen{"box:12", "Box", 12};
    const InventoryCountPack six{"pack:6", "Pack", 6};
    const InventoryCountPack cases{"case:24", "Case", 24};
    const InventoryCountPack huge{"pallet:1000000", "Pallet", 1'000'000};
    struct Case {
        const InventoryCountPack* pack;
        const char* current;
        const char* packs;
        std::optional<std::string> expected;
    } rows[] = {
        {&dozen, "", "3", "36"},          {&six, "1,5", "1", "7.5"},
        {&cases, "3.5", "2", "51.5"},     {&cases, "0.000000000001", "1", "24.000000000001"},
        {&six, "", "0", std::nullopt},    {&six, "", "1000001", std::nullopt},
        {&six, "-1", "1", std::nullopt},  {&six, "0.0000000000001", "1", std::nullopt},
        {&six, "1e3", "1", std::nullopt}, {&six, "", "two", std::nullopt},
        {&huge, "1", "1", std::nullopt},
    };
    for (const auto& c : rows) {
        SCOPED_TRACE(std::string(c.current) + " + " + c.packs);
        EXPECT_EQ(c.pack->addToCountExact(c.current, c.packs), c.expected);
    }
    const InventoryCountPack inexact{"pack:x", "Pack", 0.1234567890123};
    EXPECT_THROW(inexact.addToCountExact("", "1"), StockQuantityStateError);
}

}  // namespace
}  // namespace norvek::inventory
