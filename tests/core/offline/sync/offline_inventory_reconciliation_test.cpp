#include "core/offline/sync/offline_inventory_reconciliation.h"

#include "core/offline/offline_replica_fixture.h"

#include <gtest/gtest.h>

using namespace norvek::offline;
using norvek::offline::testing::ReplicaFixture;
using norvek::testing::waitForResult;
using Json = nlohmann::json;

namespace {

constexpr char kLater[] = "2026-01-02T10:00:00.000Z";
constexpr char kEarlier[] = "2026-01-01T10:00:00.000Z";

class Replica : public ReplicaFixture {
public:
    void store(const std::string& partition, const std::string& type, const std::string& id, const Json& document,
               std::int64_t version = 1, std::optional<std::string> pending = std::nullopt, bool tombstone = false) {
        auto context = runtime->context("offline-projection", partition + ":" + type + ":" + id);
        const auto sealed = waitForResult(runtime->cipher().encryptString(document.dump(), context));
        OfflineProjectionsCompanion row;
        row.partition = partition;
        row.entityType = type;
        row.entityId = id;
        row.version = version;
        row.encryptedData = sealed.toJson().dump();
        row.tombstone = tombstone;
        row.pendingMutationId = std::move(pending);
        row.updatedAt = offlineInstantFromSeconds(100);
        waitForResult(database->offlineProjections().upsert(row));
    }

    void outbox(const std::string& id, std::int64_t sequence, const std::string& action,
                const std::string& status = "pending") {
        waitForResult(database->metadataText("warm-up"));  // creates the file
        auto db = inspect();
        SQLite::Statement s(db,
                            "INSERT INTO offline_outbox (mutation_id, sequence, domain, action, aggregate_type, "
                            "aggregate_id, base_version, happened_at, happened_at_microseconds, actor_employee_id, "
                            "dependency_ids_json, policy_refs_json, payload_version, encrypted_payload, fingerprint, "
                            "signature, signing_key_version, status, attempt_count, next_attempt_at, last_error_code, "
                            "created_at, updated_at) VALUES (?, ?, 'sales', ?, 'sale', ?, NULL, 100, NULL, NULL, '[]', "
                            "'[]', '1', '{}', 'fp', 'sig', 1, ?, 0, NULL, NULL, 100, 100)");
        s.bind(1, id);
        s.bind(2, sequence);
        s.bind(3, action);
        s.bind(4, id);
        s.bind(5, status);
        s.exec();
    }

    // A pending change with its open journal entry.
    void journal(const std::string& id, std::int64_t sequence, const std::string& action, Json productDeltas,
                 Json extra = Json::object()) {
        outbox(id, sequence, action);
        Json entry = {{"mutationId", id},
                      {"sequence", sequence},
                      {"action", action},
                      {"uploadId", "up-" + id},
                      {"productDeltas", std::move(productDeltas)}};
        entry.update(extra);
        store("inventory", "physical_inventory_journal", id, entry, 0, id);
    }

    void product(const std::string& id, std::optional<Json> branchVersion, std::optional<std::string> pending) {
        Json levels = Json::array({{{"branchId", "branch-2"}, {"version", 3}, {"onHand", 40}}});
        if (branchVersion) levels.push_back({{"branchId", "branch-1"}, {"version", *branchVersion}, {"onHand", 12}});
        store("catalog", "product", id, {{"name", "Tea"}, {"inventoryLevels", levels}}, 4, std::move(pending));
    }

    std::optional<OfflineProjectionRecord> row(const std::string& partition, const std::string& type,
                                               const std::string& id) {
        return waitForResult(database->projection(partition, type, id));
    }
    Json document(const std::string& partition, const std::string& type, const std::string& id) {
        const auto record = row(partition, type, id);
        if (!record) return "absent";
        return waitForResult(runtime->decryptProjection(*record)).json();
    }
    Json branchLevel(const std::string& productId) {
        const Json product = document("catalog", "product", productId);
        for (const auto& level : product["inventoryLevels"]) {
            if (level["branchId"] == "branch-1") return level;
        }
        return nullptr;
    }

    void reconcile(std::vector<nlohmann::json> states) {
        OfflineInventoryReconciliation reconciliation(*database, runtime->cipher(), "device-1", "branch-1");
        waitForResult(reconciliation.reconcile(std::move(states)));
    }
};

nlohmann::json planning(Json levels, const char* capturedAt = kEarlier, Json extra = Json::object()) {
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
    return {{"productId", productId},
            {"branchId", "branch-1"},
            {"onHand", std::move(onHand)},
            {"version", std::move(version)}};
}

}  // namespace

TEST(OfflineInventoryReconciliation, PendingSalesStayOnTopOfAcknowledgedStock) {
    struct Case {
        const char* name;
        std::optional<Json> ownBranchVersion;
        Json planningExtra;
        const char* otherAction;  // a second pending entry touching the product, if any
        Json expectedLevel;
        std::optional<std::string> expectedPin;
        Json expectedRequired;
        bool saleEntryClosed;
    } cases[] = {
        {"pending sale is added to the authoritative on-hand",
         Json(7),
         Json::object(),
         nullptr,
         {{"branchId", "branch-1"}, {"version", 7}, {"onHand", 8}},
         "m-sale",
         false,
         false},
        {"sale without an own branch row",
         std::nullopt,
         Json::object(),
         nullptr,
         {{"branchId", "branch-1"}, {"version", 7}, {"onHand", 8}},
         "m-sale",
         false,
         false},
        {"completed sale is closed and not counted twice",
         Json(7),
         {{"completedSaleUploadIds", Json::array({"up-m-sale"})}},
         nullptr,
         {{"branchId", "branch-1"}, {"version", 7}, {"onHand", 10}},
         std::nullopt,
         false,
         true},
        {"cancelled sale is closed too",
         Json(7),
         {{"cancelledSaleUploadIds", Json::array({"up-m-sale"})}},
         nullptr,
         {{"branchId", "branch-1"}, {"version", 7}, {"onHand", 10}},
         std::nullopt,
         false,
         true},
        {"acknowledged mutation is closed",
         Json(7),
         {{"acknowledgedMutationId", "m-sale"}},
         nullptr,
         {{"branchId", "branch-1"}, {"version", 7}, {"onHand", 10}},
         std::nullopt,
         false,
         true},
        {"newer local row is kept",
         Json(8),
         Json::object(),
         nullptr,
         {{"branchId", "branch-1"}, {"version", 8}, {"onHand", 12}},
         "m-sale",
         nullptr,
         false},
        {"another pending stock change marks the product",
         Json(7),
         Json::object(),
         "inventory.adjust_v1",
         {{"branchId", "branch-1"}, {"version", 7}, {"onHand", 12}},
         "m-sale",
         true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Replica f;
        f.product("p-1", c.ownBranchVersion, std::string("m-sale"));
        f.journal("m-sale", 1, "cash.complete_v2", {{"p-1", -2}});
        if (c.otherAction) f.journal("m-adjust", 2, c.otherAction, {{"p-1", 5}});
        f.reconcile({planning(Json::array({level("p-1", 10, 7)}), kEarlier, c.planningExtra)});

        EXPECT_EQ(f.branchLevel("p-1"), c.expectedLevel);
        const auto product = f.row("catalog", "product", "p-1");
        EXPECT_EQ(product->version, 4);
        EXPECT_EQ(product->pendingMutationId, c.expectedPin);
        const auto productDocument = f.document("catalog", "product", "p-1");
        EXPECT_EQ(productDocument.value("offlineInventoryReconciliationRequired", Json(nullptr)), c.expectedRequired);
        // Other branches' rows are never touched.
        EXPECT_EQ(f.document("catalog", "product", "p-1")["inventoryLevels"][0]["onHand"], 40);

        const auto entry = f.row("inventory", "physical_inventory_journal", "m-sale");
        EXPECT_EQ(entry->tombstone, c.saleEntryClosed);
        EXPECT_EQ(f.document("inventory", "physical_inventory_journal", "m-sale").value("completed", false),
                  c.saleEntryClosed);
        EXPECT_EQ(entry->pendingMutationId.has_value(), !c.saleEntryClosed);

        const auto state = f.document("inventory", "authoritative_inventory_state", "branch-1");
        EXPECT_EQ(f.row("inventory", "authoritative_inventory_state", "branch-1")->version, 1);
        const Json expectedStateRow = c.ownBranchVersion == Json(8) ? level("p-1", 12, 8) : level("p-1", 10, 7);
        EXPECT_EQ(state["inventoryLevels"], Json::array({expectedStateRow}));
    }
}

TEST(OfflineInventoryReconciliation, LotRevisionMustBeAWholeNonNegativeNumber) {
    struct Case {
        const char* name;
        Json version;
        bool accepted;
    } cases[] = {
        {"whole", 3, true},      {"zero", 0, true},    {"whole float", 2.0, true}, {"fraction", 2.5, false},
        {"negative", -1, false}, {"text", "3", false}, {"absent", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Replica f;
        Json lot = {{"id", "lot-1"}, {"remainingQuantity", 4}};
        if (!c.version.is_null()) lot["version"] = c.version;
        const auto state = planning(Json::array(), kEarlier, {{"stock", Json::array({lot})}});
        if (c.accepted) {
            f.reconcile({state});
            EXPECT_EQ(f.document("inventory", "consignment_snapshot", "branch-1")["stock"][0]["id"], "lot-1");
        } else {
            try {
                f.reconcile({state});
                ADD_FAILURE() << "accepted";
            } catch (const OfflineInventoryReconciliationException& error) {
                EXPECT_STREQ(error.what(), OfflineInventoryReconciliation::kLotRevisionRequired);
            }
            EXPECT_EQ(f.row("inventory", "authoritative_inventory_state", "branch-1"), std::nullopt);
        }
    }
}

TEST(OfflineInventoryReconciliation, WritesNothingWithoutAUsableState) {
    struct Case {
        const char* name;
        nlohmann::json state;
    } cases[] = {
        {"capture time does not parse", planning(Json::array({level("p-1", 10, 7)}), "yesterday")},
        {"another branch", planning(Json::array({level("p-1", 10, 7)}), kEarlier, {{"branchId", "branch-2"}})},
        {"incomplete", planning(Json::array({level("p-1", 10, 7)}), kEarlier, {{"complete", false}})},
        {"still counting", planning(Json::array({level("p-1", 10, 7)}), kEarlier, {{"inventoryStatus", "counting"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Replica f;
        f.product("p-1", Json(7), std::string("m-sale"));
        f.journal("m-sale", 1, "cash.complete_v2", {{"p-1", -2}});
        f.reconcile({c.state});
        EXPECT_EQ(f.row("inventory", "authoritative_inventory_state", "branch-1"), std::nullopt);
        EXPECT_FALSE(f.row("inventory", "physical_inventory_journal", "m-sale")->tombstone);
        EXPECT_EQ(f.branchLevel("p-1")["onHand"], 12);
    }
}

TEST(OfflineInventoryReconciliation, QuantitiesAreIntegersWhenWhole) {
    struct Case {
        double value;
        Json expected;
    } cases[] = {
        {1.5, "1.5"},
        {2.0, 2},
        {-3, -3},
        {0.1 + 0.2, "0.30000000000000004"},
        {9007199254740991.0, 9007199254740991LL},
        {9007199254740992.0, "9007199254740992.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.dump());
        EXPECT_EQ(OfflineInventoryReconciliation::quantityJson(c.value), c.expected);
    }
    EXPECT_EQ(OfflineInventoryReconciliation::lenientNumber(Json("2.25")), 2.25);
    EXPECT_EQ(OfflineInventoryReconciliation::lenientNumber(Json("lots")), 0);

    Replica f;
    f.product("p-1", Json(7), std::nullopt);
    f.journal("m-sale", 1, "cash.complete_v2", {{"p-1", "-0.5"}});
    f.reconcile({planning(Json::array({level("p-1", "2", 7)}))});
    EXPECT_EQ(f.branchLevel("p-1")["onHand"], "1.5");
}

TEST(OfflineInventoryReconciliation, LaterCaptureAndHigherVersionsWin) {
    const auto earlier = planning(Json::array({level("p-1", 10, 9), level("p-2", 5, 1)}), kEarlier);
    const auto later = planning(Json::array({level("p-1", 3, 8), level("p-2", 6, 2)}), kLater);
    for (const bool laterFirst : {false, true}) {
        SCOPED_TRACE(laterFirst ? "later given first" : "earlier given first");
        Replica f;
        f.reconcile(laterFirst ? std::vector<nlohmann::json>{later, earlier}
                               : std::vector<nlohmann::json>{earlier, later});
        const auto state = f.document("inventory", "authoritative_inventory_state", "branch-1");
        EXPECT_EQ(state["capturedAt"], kLater);
        EXPECT_EQ(state["inventoryLevels"], Json::array({level("p-1", 10, 9), level("p-2", 6, 2)}));
    }
    // A stored later capture is not moved back by an earlier acknowledgement.
    Replica f;
    f.reconcile({later});
    f.reconcile({earlier});
    EXPECT_EQ(f.document("inventory", "authoritative_inventory_state", "branch-1")["capturedAt"], kLater);
    EXPECT_EQ(f.row("inventory", "authoritative_inventory_state", "branch-1")->version, 2);
}

TEST(OfflineInventoryReconciliation, RunWithoutPlanningStatesUsesTheStoredLists) {
    Replica f;
    f.product("p-1", Json(7), std::string("m-sale"));
    f.reconcile({planning(Json::array({level("p-1", 10, 7)}), kEarlier,
                          {{"completedSaleUploadIds", Json::array({"up-m-sale"})}})});
    // The sale was committed after the acknowledgement arrived but names an upload already counted.
    f.journal("m-sale", 1, "cash.complete_v2", {{"p-1", -2}});
    f.reconcile({});
    EXPECT_TRUE(f.row("inventory", "physical_inventory_journal", "m-sale")->tombstone);
    EXPECT_EQ(f.branchLevel("p-1")["onHand"], 10);
    EXPECT_EQ(f.row("inventory", "authoritative_inventory_state", "branch-1")->version, 2);
    EXPECT_EQ(f.document("inventory", "authoritative_inventory_state", "branch-1")["completedSaleUploadIds"],
              Json::array({"up-m-sale"}));
}

TEST(OfflineInventoryReconciliation, SupplierLotsKeepPendingMovements) {
    Replica f;
    f.store("inventory", "consignment_snapshot", "branch-1", {{"supplierId", "s-1"}, {"stock", Json::array()}}, 6);
    f.journal("m-receive", 1, "consignment.receive_v1", Json::object(),
              {{"lotDeltas", {{"lot-1", -2}, {"lot-new", 3}}},
               {"lotDocuments", {{"lot-new", {{"id", "lot-new"}, {"version", 0}, {"remainingQuantity", 99}}}}}});
    const Json lot = {{"id", "lot-1"}, {"version", 4}, {"remainingQuantity", 5}};
    f.reconcile({planning(Json::array(), kEarlier, {{"stock", Json::array({lot})}})});

    const auto snapshot = f.document("inventory", "consignment_snapshot", "branch-1");
    EXPECT_EQ(snapshot["supplierId"], "s-1");
    EXPECT_EQ(snapshot["stockComplete"], true);
    EXPECT_EQ(snapshot["stockCapturedAt"], kEarlier);
    EXPECT_EQ(snapshot["stock"], Json::array({{{"id", "lot-1"}, {"version", 4}, {"remainingQuantity", 3}},
                                              {{"id", "lot-new"}, {"version", 0}, {"remainingQuantity", 3}}}));
    const auto row = f.row("inventory", "consignment_snapshot", "branch-1");
    EXPECT_EQ(row->version, 6);
    EXPECT_EQ(row->pendingMutationId, "m-receive");

    Replica missing;
    missing.journal("m-receive", 1, "consignment.receive_v1", Json::object(), {{"lotDeltas", {{"lot-9", 1}}}});
    try {
        missing.reconcile({planning(Json::array())});
        ADD_FAILURE() << "accepted";
    } catch (const OfflineInventoryReconciliationException& error) {
        EXPECT_STREQ(error.what(), OfflineInventoryReconciliation::kLotSourceMissing);
    }
    EXPECT_EQ(missing.row("inventory", "authoritative_inventory_state", "branch-1"), std::nullopt);
}
