#include "core/offline/sync/offline_inventory_fold.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace norvek::offline;
using Json = nlohmann::ordered_json;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

namespace {

const std::string kAppliedPrefix = std::string("device-1") + '\0';

Json planning(const char* capturedAt, Json levels, Json extra = Json::object()) {
    Json state = {{"branchId", "branch-1"},
                  {"complete", true},
                  {"capturedAt", capturedAt},
                  {"inventoryLevels", std::move(levels)},
                  {"stock", Json::array()},
                  {"appliedStockMutationKeys", Json::array()},
                  {"completedSaleUploadIds", Json::array()},
                  {"completedRefundKeys", Json::array()}};
    state.update(extra);
    return state;
}

Json level(const char* productId, Json onHand, Json version) {
    return {{"productId", productId}, {"branchId", "branch-1"}, {"onHand", onHand}, {"version", version}};
}

OfflineJournalEntry entry(const char* id, int sequence, const char* action, Json extra = Json::object()) {
    Json document = {
        {"mutationId", id}, {"sequence", sequence}, {"action", action}, {"uploadId", std::string("up-") + id}};
    document.update(extra);
    return {id, 0, std::move(document)};
}

std::vector<std::string> idsOf(const std::vector<OfflineJournalEntry>& entries) {
    std::vector<std::string> ids;
    for (const auto& e : entries) ids.push_back(e.mutationId);
    return ids;
}

}  // namespace

TEST(OfflineInventoryFold, KeepsCompleteStatesOfTheBranchOldestCaptureFirst) {
    auto late = planning("2026-01-02T00:00:00.000Z", Json::array());
    auto early = planning("2026-01-01T00:00:00.000Z", Json::array());
    auto uncaptured = planning("x", Json::array());
    uncaptured.erase("capturedAt");  // compares as the text "null", after any digit
    auto completed = planning("2026-01-03T00:00:00.000Z", Json::array(), {{"inventoryStatus", "completed"}});
    auto otherBranch = planning("2026-01-01T00:00:00.000Z", Json::array(), {{"branchId", "branch-2"}});
    auto incomplete = planning("2026-01-01T00:00:00.000Z", Json::array(), {{"complete", "true"}});
    auto running = planning("2026-01-01T00:00:00.000Z", Json::array(), {{"inventoryStatus", "running"}});

    std::vector<nlohmann::json> states;
    for (const auto& state : {late, otherBranch, uncaptured, incomplete, early, running, completed, Json("state")}) {
        states.emplace_back(state);
    }
    const auto kept = usableInventoryPlanningStates(states, "branch-1");
    std::vector<Json> captures;
    for (const auto& state : kept) captures.push_back(state.contains("capturedAt") ? state["capturedAt"] : Json());
    EXPECT_EQ(captures, (std::vector<Json>{"2026-01-01T00:00:00.000Z", "2026-01-02T00:00:00.000Z",
                                           "2026-01-03T00:00:00.000Z", nullptr}));
}

TEST(OfflineInventoryFold, LaterCaptureAndHigherVersionsWinInEitherOrder) {
    const Json stored = {{"capturedAt", "2026-01-01T12:00:00.000Z"},
                         {"inventoryLevels", Json::array({level("p-1", 5, 3), level("p-2", 7, 9)})}};
    const auto older = planning("2026-01-01T00:00:00.000Z", Json::array({level("p-1", 6, 4), level("p-2", 1, 8)}));
    const auto newer = planning("2026-01-02T00:00:00.000Z", Json::array({level("p-1", 9, 2), level("p-3", 4, 1)}));
    for (const auto& order : {std::vector<Json>{older, newer}, std::vector<Json>{newer, older}}) {
        const auto fold = foldInventoryPlanningStates(stored, order, false, "device-1");
        EXPECT_EQ(fold.state["capturedAt"], "2026-01-02T00:00:00.000Z");
        EXPECT_EQ(fold.state["inventoryLevels"],
                  Json::array({level("p-1", 6, 4), level("p-2", 7, 9), level("p-3", 4, 1)}));
    }
}

TEST(OfflineInventoryFold, GathersTheEffectsTheStateContains) {
    const Json stored = {{"appliedStockMutationKeys", Json::array({kAppliedPrefix + "m-0"})},
                         {"completedSaleUploadIds", Json::array({"up-0", 4})},
                         {"completedRefundKeys", Json::array()}};
    const auto acknowledgement = planning("bad time", Json::array(),
                                          {{"acknowledgedMutationId", "m-1"},
                                           {"effectType", "sale"},
                                           {"uploadId", "up-2"},
                                           {"cancelledSaleUploadIds", Json::array({"up-3"})},
                                           {"completedRefundKeys", Json::array({std::string("up-4") + '\0' + "r-1"})}});
    auto withoutLists = planning("2026-01-01T00:00:00.000Z", Json::array(), {{"acknowledgedMutationId", "m-9"}});
    withoutLists.erase("completedRefundKeys");

    auto fold = foldInventoryPlanningStates(stored, {acknowledgement, withoutLists}, true, "device-1");
    EXPECT_EQ(fold.state, stored);  // no capture time parses, and the state without lists is skipped
    fold.storeEffects();
    EXPECT_EQ(fold.state["appliedStockMutationKeys"], Json::array({kAppliedPrefix + "m-0", kAppliedPrefix + "m-1"}));
    EXPECT_EQ(fold.state["completedSaleUploadIds"], Json::array({"up-0", "up-3", "up-2"}));

    // With no open journal entry the state without lists still counts.
    const auto unjournaled = foldInventoryPlanningStates(stored, {withoutLists}, false, "device-1");
    EXPECT_TRUE(unjournaled.appliedKeys.contains(kAppliedPrefix + "m-9"));
    EXPECT_TRUE(unjournaled.state.contains("inventoryLevels"));

    struct Case {
        const char* name;
        OfflineJournalEntry entry;
        bool contained;
    } cases[] = {
        {"applied mutation key", entry("m-1", 1, "stock.adjust"), true},
        {"acknowledged sale", entry("s-2", 1, "cash.complete_v2", {{"uploadId", "up-2"}}), true},
        {"cancelled sale", entry("s-3", 1, "lan.cash-continuation.v1", {{"uploadId", "up-3"}}), true},
        {"sale upload of another action", entry("s-4", 1, "stock.adjust", {{"uploadId", "up-2"}}), false},
        {"refund key", entry("r", 1, "refund.batch_v1", {{"uploadId", "up-4"}, {"refundId", "r-1"}}), true},
        {"other refund", entry("r", 1, "refund.batch_v1", {{"uploadId", "up-4"}, {"refundId", "r-2"}}), false},
        {"unknown", entry("m-5", 1, "cash.complete_v2"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fold.contains(c.entry.document), c.contained);
    }
}

TEST(OfflineInventoryFold, RefusesALotWithoutAWholeNonNegativeRevision) {
    for (const Json& version : {Json(2.5), Json(-1), Json("3"), Json()}) {
        SCOPED_TRACE(version.dump());
        const auto state = planning("2026-01-01T00:00:00.000Z", Json::array(),
                                    {{"stock", Json::array({{{"id", "lot-1"}, {"version", version}}})}});
        EXPECT_THAT([&] { foldInventoryPlanningStates(Json::object(), {state}, false, "device-1"); },
                    ThrowsMessage<OfflineInventoryReconciliationException>(
                        StrEq(OfflineInventoryReconciliationException::kLotRevisionRequired)));
    }
}

TEST(OfflineInventoryFold, PendingEntriesInSequenceOrderAddUpTheirDeltas) {
    OfflineInventoryFold fold;
    fold.deviceId = "device-1";
    fold.appliedKeys.add(kAppliedPrefix + "m-closed");
    const auto split = splitJournalEntries(
        {entry("m-3", 3, "cash.complete_v2", {{"productDeltas", {{"p-1", -2}, {"p-2", "1.5"}}}}),
         entry("m-closed", 1, "cash.complete_v2", {{"productDeltas", {{"p-1", -100}}}}),
         entry("m-1", 1, "stock.adjust", {{"productDeltas", {{"p-2", 4}}}, {"lotDeltas", {{"lot-b", 1}}}}),
         entry("m-2", 2, "consignment.receive_v1",
               {{"lotDeltas", {{"lot-a", 3}, {"lot-b", 2}}},
                {"lotDocuments", {{"lot-a", {{"id", "lot-a"}}}, {"lot-b", 7}}}}),
         entry("m-4", 4, "refund.batch_v1", {{"productDeltas", {{"p-1", 1}}}, {"lotDeltas", Json::object()}})},
        fold);
    EXPECT_EQ(idsOf(split.contained), std::vector<std::string>{"m-closed"});
    EXPECT_EQ(idsOf(split.pending), (std::vector<std::string>{"m-1", "m-2", "m-3", "m-4"}));
    EXPECT_EQ(split.pendingIds, (std::set<std::string>{"m-1", "m-2", "m-3", "m-4"}));

    const auto totals = totalPendingInventory(split.pending);
    EXPECT_EQ(totals.productDelta, (std::map<std::string, double>{{"p-1", -1}, {"p-2", 5.5}}));
    EXPECT_EQ(totals.productLastMutation, (std::map<std::string, std::string>{{"p-1", "m-4"}, {"p-2", "m-3"}}));
    EXPECT_EQ(totals.notRebuildable, std::set<std::string>{"p-2"});  // touched by a stock adjustment
    EXPECT_EQ(totals.lotOrder, (std::vector<std::string>{"lot-b", "lot-a"}));
    EXPECT_EQ(totals.lotDelta, (std::map<std::string, double>{{"lot-a", 3}, {"lot-b", 3}}));
    EXPECT_EQ(totals.lastLotMutation, "m-2");  // an empty lot delta map does not count
    EXPECT_EQ(totals.lotDocuments.at("lot-b"), Json::object());
}

TEST(OfflineInventoryFold, RebuildsAProductFromItsAuthoritativeRow) {
    OfflineInventoryPendingTotals totals;
    totals.productDelta = {{"p-1", -2}, {"p-2", 0.5}};
    totals.productLastMutation = {{"p-1", "m-sale"}, {"p-2", "m-adjust"}};
    totals.notRebuildable = {"p-2"};
    const Json otherBranch = {{"branchId", "branch-2"}, {"version", 3}, {"onHand", 40}};
    const auto productWith = [&](Json branchVersion) {
        Json levels = Json::array({otherBranch});
        if (!branchVersion.is_null())
            levels.push_back({{"branchId", "branch-1"}, {"version", branchVersion}, {"onHand", 12}});
        return Json{{"name", "Tea"}, {"inventoryLevels", levels}};
    };
    using Kind = OfflineProductRebuild::Kind;
    struct Case {
        const char* name;
        Json authoritative;
        Json product;
        std::optional<std::string> ownPending;
        Kind kind;
        Json authoritativeAfter;
        Json branchRow;  // the product's branch row written, null when not rewritten
        std::optional<std::string> pin;
    } cases[] = {
        {"pending sale on top", level("p-1", 10, 7), productWith(7), std::nullopt, Kind::rewrite, level("p-1", 10, 7),
         Json{{"branchId", "branch-1"}, {"version", 7}, {"onHand", 8}}, "m-sale"},
        {"no delta keeps the own pin", level("p-3", "1", 2), productWith(nullptr), "m-own", Kind::rewrite,
         level("p-3", "1", 2), Json{{"branchId", "branch-1"}, {"version", 2}, {"onHand", 1}}, "m-own"},
        {"product row is newer", level("p-1", 10, 7), productWith(8), std::nullopt, Kind::keepProduct,
         level("p-1", 12, 8), nullptr, std::nullopt},
        {"other pending stock change", level("p-2", 10, 7), productWith(7), std::nullopt, Kind::markRequired,
         level("p-2", 10, 7), nullptr, std::nullopt},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rebuild = planProductRebuild(c.product, c.authoritative, totals, "branch-1", c.ownPending);
        EXPECT_EQ(rebuild.kind, c.kind);
        EXPECT_EQ(c.authoritative, c.authoritativeAfter);
        EXPECT_EQ(rebuild.pin, c.pin);
        if (c.kind == Kind::markRequired) {
            EXPECT_EQ(rebuild.document["offlineInventoryReconciliationRequired"], true);
            EXPECT_EQ(rebuild.document["inventoryLevels"], c.product["inventoryLevels"]);
        }
        if (!c.branchRow.is_null()) {
            EXPECT_EQ(rebuild.document["inventoryLevels"], Json::array({otherBranch, c.branchRow}));
            EXPECT_EQ(rebuild.document["offlineInventoryReconciliationRequired"], false);
            EXPECT_EQ(rebuild.document["name"], "Tea");
        }
    }

    Json authoritative = level("p-1", 10, 7);
    auto twoRows = productWith(7);
    twoRows["inventoryLevels"].push_back({{"branchId", "branch-1"}, {"version", 1}, {"onHand", 1}});
    EXPECT_THAT([&] { planProductRebuild(twoRows, authoritative, totals, "branch-1", std::nullopt); },
                ThrowsMessage<OfflineInventoryReconciliationException>(
                    StrEq(OfflineInventoryReconciliationException::kInvalidState)));
}

TEST(OfflineInventoryFold, SupplierLotsTakeThePendingDeltas) {
    OfflineInventoryPendingTotals totals;
    totals.lotOrder = {"lot-b", "lot-new"};
    totals.lotDelta = {{"lot-b", -1.5}, {"lot-new", 2}};
    totals.lotDocuments = {{"lot-new", {{"id", "lot-new"}, {"remainingQuantity", 99}}}};
    const Json state = {{"stock", Json::array({{{"id", "lot-a"}, {"remainingQuantity", 1}},
                                               {{"id", "lot-b"}, {"remainingQuantity", "4"}}})}};
    EXPECT_EQ(rebuiltSupplierLots(state, totals), Json::array({{{"id", "lot-a"}, {"remainingQuantity", 1}},
                                                               {{"id", "lot-b"}, {"remainingQuantity", "2.5"}},
                                                               {{"id", "lot-new"}, {"remainingQuantity", 2}}}));

    struct Case {
        const char* name;
        Json state;
        const char* message;
    } failures[] = {
        {"delta without a source", Json{{"stock", Json::array()}},
         OfflineInventoryReconciliationException::kLotSourceMissing},
        {"lot id not a text", Json{{"stock", Json::array({{{"id", 1}}})}},
         OfflineInventoryReconciliationException::kInvalidState},
    };
    totals.lotDocuments.clear();
    for (const auto& c : failures) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT([&] { rebuiltSupplierLots(c.state, totals); },
                    ThrowsMessage<OfflineInventoryReconciliationException>(StrEq(c.message)));
    }
}
