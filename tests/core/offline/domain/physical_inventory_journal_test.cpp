#include "core/offline/domain/physical_inventory_journal.h"

#include <gtest/gtest.h>

using namespace norvek::offline;
using nlohmann::json;

namespace {

PhysicalInventoryState product(json before, json after, const std::string& id = "p-1") {
    return {std::move(after), std::move(before), id, "catalog", "product"};
}

json levels(json onHand, const std::string& branch = "branch-1") {
    return {{"inventoryLevels", json::array({{{"branchId", branch}, {"onHand", std::move(onHand)}}})}};
}

PhysicalInventoryState lots(json before, json after) {
    return {
        {{"stock", std::move(after)}}, {{"stock", std::move(before)}}, "branch-1", "inventory", "consignment_snapshot"};
}

std::optional<json> journalOf(std::vector<PhysicalInventoryState> states, json payloadRefund = nullptr) {
    const auto journal = buildPhysicalInventoryJournal(
        "sale.create", "upload-1", "branch-1", "m-1",
        payloadRefund.is_string() ? std::optional<std::string>(payloadRefund) : std::nullopt, 7, states);
    if (!journal) return std::nullopt;
    return json::parse(journal->dump());
}

}  // namespace

TEST(PhysicalInventoryJournal, ProductDeltasOfTheBranch) {
    struct Case {
        const char* name;
        PhysicalInventoryState state;
        std::optional<std::string> delta;  // none: no entry, and so no journal
    } cases[] = {
        {"sale of two", product(levels(10), levels(8)), "-2.0"},
        {"receipt of half a unit", product(levels(1), levels(1.5)), "0.5"},
        {"new product", product(json::object(), levels(3)), "3.0"},
        {"on hand as a decimal text", product(levels(" 4.25 "), levels(0)), "-4.25"},
        {"text that is no number", product(levels("many"), levels(1)), "1.0"},
        {"another branch's level", product(levels(10, "other"), levels(8, "other")), std::nullopt},
        {"below the threshold", product(levels(1), levels(1 + 1e-10)), std::nullopt},
        {"tiny but real", product(levels(0), levels(5e-8)), "5e-8"},
        {"not a stock record", {levels(1), levels(5), "x", "sales", "sale"}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto journal = journalOf({c.state});
        if (!c.delta) {
            EXPECT_EQ(journal, std::nullopt);
            continue;
        }
        ASSERT_TRUE(journal.has_value());
        EXPECT_EQ((*journal)["productDeltas"], json({{"p-1", *c.delta}}));
    }
}

TEST(PhysicalInventoryJournal, LotDeltasKeepTheirDocuments) {
    const json lotA = {{"id", "lot-a"}, {"remainingQuantity", 5}};
    const json lotB = {{"id", "lot-b"}, {"remainingQuantity", "2"}};
    const json lotAafter = {{"id", "lot-a"}, {"remainingQuantity", 4}};
    const json numericId = {{"id", 9}, {"remainingQuantity", 1}};
    const auto journal = journalOf({lots(json::array({lotA, lotB, numericId}), json::array({lotAafter}))});
    ASSERT_TRUE(journal.has_value());
    EXPECT_EQ((*journal)["lotDeltas"], json({{"lot-a", "-1.0"}, {"lot-b", "-2.0"}}));
    EXPECT_EQ((*journal)["lotDocuments"]["lot-a"], lotAafter);
    EXPECT_EQ((*journal)["lotDocuments"]["lot-b"], lotB);  // gone: the row before it
    EXPECT_EQ((*journal)["productDeltas"], json::object());
}

TEST(PhysicalInventoryJournal, MembersInOrderWithTheRefundOnlyWhenGiven) {
    auto journal = buildPhysicalInventoryJournal("refund.create", "upload-1", "branch-1", "m-1", "refund-9", 7,
                                                 {product(levels(1), levels(2))});
    ASSERT_TRUE(journal.has_value());
    EXPECT_EQ(
        journal->dump(),
        R"({"contractVersion":1,"mutationId":"m-1","sequence":7,"action":"refund.create","uploadId":"upload-1","refundId":"refund-9","branchId":"branch-1","completed":false,"productDeltas":{"p-1":"1.0"},"lotDeltas":{},"lotDocuments":{}})");
    journal = buildPhysicalInventoryJournal("sale.create", "sale-1", "branch-1", "m-1", std::nullopt, 7,
                                            {product(levels(1), levels(2))});
    EXPECT_FALSE(journal->contains("refundId"));
}

TEST(PhysicalInventoryJournal, QuantityReading) {
    struct Case {
        json value;
        double expected;
    } cases[] = {{2.5, 2.5},   {"4.25", 4.25}, {" 1e2 ", 100}, {"abc", 0},
                 {nullptr, 0}, {"inf", 0},     {"0x10", 0},    {json::array(), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        EXPECT_DOUBLE_EQ(inventoryJournalNumber(c.value), c.expected);
    }
    EXPECT_EQ(inventoryJournalRows(json::array({1, json::object({{"a", 1}})})),
              (std::vector<json>{json::object(), {{"a", 1}}}));
    EXPECT_TRUE(inventoryJournalRows(json::object()).empty());
}
