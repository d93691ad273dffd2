#include "core/offline/application/offline_runtime.h"
#include "core/offline/offline_replica_fixture.h"
#include "support/offline_sale_intent.h"
#include "support/failure_message.h"

#include "core/formatting/canonical_json.h"

#include <gtest/gtest.h>

#include <limits>

using namespace norvek::offline;
using nlohmann::json;
using norvek::offline::testing::offlineSaleIntent;
using norvek::offline::testing::offlineSaleWrite;
using norvek::offline::testing::ReplicaFixture;
using norvek::testing::failureMessage;
using norvek::testing::kNoFailure;
using norvek::testing::waitForResult;

namespace {

json product(double onHand, const std::string& branch = "branch-1") {
    return {{"id", "p-1"},
            {"inventoryLevels",
             json::array({{{"branchId", branch}, {"onHand", onHand}}, {{"branchId", "other"}, {"onHand", 99}}})}};
}

OfflinePlainProjectionWrite productWrite(json data, std::optional<OfflineProjectionRecord> expected) {
    OfflinePlainProjectionWrite w;
    w.partition = "catalog";
    w.entityType = "product";
    w.entityId = "p-1";
    w.version = 2;
    w.data = std::move(data);
    w.precondition = OfflineProjectionPrecondition{std::move(expected)};
    return w;
}

// Stores a product's stock as a committed projection and returns its row.
OfflineProjectionRecord seedProduct(ReplicaFixture& f, double onHand) {
    OfflineRuntime::CommitOptions options;
    waitForResult(f.runtime->commit(offlineSaleIntent("seed"), productWrite(product(onHand), std::nullopt), options));
    return *waitForResult(f.database->projection("catalog", "product", "p-1"));
}

}  // namespace

TEST(OfflineCommit, StoresOneSignedSealedMutationWithItsProjections) {
    ReplicaFixture f;
    f.authority = json{{"employeeId", "e-1"}, {"grant", "sale"}};
    auto i = offlineSaleIntent("m-1", {{"lines", json::array({{{"sku", "A"}, {"qty", 2}}})}});
    i.actorEmployeeId = "e-1";
    i.policyRefs = {{"tax", "t-1", 3}};
    i.baseVersion = 4;
    waitForResult(f.runtime->commit(i, offlineSaleWrite("m-1")));

    const auto record = waitForResult(f.database->mutation("m-1"));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->sequence, 1);
    EXPECT_EQ(record->status, OfflineMutationStatus::pending);
    EXPECT_EQ(record->happenedAt, i.happenedAt);
    EXPECT_TRUE(record->timestampConsistent);
    EXPECT_EQ(record->signingKeyVersion, 2);

    // The payload carries the actor's authority and opens only under the outbox context.
    const auto payload = waitForResult(f.runtime->decryptMutationPayload(*record));
    EXPECT_EQ(payload["actorAuthority"], *f.authority);
    EXPECT_EQ(payload["lines"][0]["qty"], 2);

    // The signature covers the persisted envelope of exactly what was stored.
    json envelope = {{"mutationId", "m-1"},
                     {"sequence", 1},
                     {"domain", "sales"},
                     {"action", "sale.create"},
                     {"aggregateType", "sale"},
                     {"aggregateId", "sale-m-1"},
                     {"baseVersion", 4},
                     {"happenedAt", "2026-01-01T00:00:00.123456Z"},
                     {"actorEmployeeId", "e-1"},
                     {"dependencyIds", json::array()},
                     {"policyRefs", json::array({{{"type", "tax"}, {"id", "t-1"}, {"version", 3}}})},
                     {"payloadVersion", "sale.v1"},
                     {"payload", payload},
                     {"signingKeyVersion", 2}};
    const auto persisted = json::parse(persistedOfflineEnvelope("branch-1", "device-1", envelope).dump());
    OfflineMutationSignature signature{2, record->fingerprint, record->signature,
                                       "11qYAYKxCrfVS/7TyWQHOg7hcvPapiMlrwIaaPcHURo="};
    EXPECT_TRUE(f.runtime->signer().verifyNow(persisted, signature));

    const auto projection = waitForResult(f.database->projection("sales", "sale", "sale-m-1"));
    ASSERT_TRUE(projection.has_value());
    EXPECT_EQ(projection->pendingMutationId, "m-1");
    EXPECT_EQ(waitForResult(f.runtime->readProjection("sales", "sale", "sale-m-1"))->json(), json({{"total", 1200}}));
    EXPECT_TRUE(waitForResult(f.manifests.hasPending("device-1")));
    EXPECT_EQ(waitForResult(f.database->metadataText("device_sequence")), std::nullopt);
    EXPECT_EQ(f.scalar(R"(SELECT "integer_value" FROM "offline_metadata" WHERE "key" = 'device_sequence')"), 1);
}

TEST(OfflineCommit, RefusalsLeaveNothingWrittenAndTheSequenceUnchanged) {
    const std::string bigText(262'133, 'x');  // {"data":"..."} is then exactly 262,144 bytes
    struct Case {
        const char* name;
        std::function<void(ReplicaFixture&, OfflineMutationIntent&, OfflinePlainProjectionWrite&,
                           OfflineRuntime::CommitOptions&)>
            setUp;
        const char* message;
    } cases[] = {
        {"no opening hours stored", [](auto& f, auto&, auto&, auto&) { f.openingHours.reset(); },
         "POS operations are restricted to opening hours. Sync this terminal if the location setting or hours have "
         "changed."},
        {"hours that do not allow now",
         [](auto& f, auto&, auto&, auto&) {
             f.openingHours = norvek::core::PosOperatingHoursPolicy{true, {}};
         },
         "POS operations are restricted to opening hours. Sync this terminal if the location setting or hours have "
         "changed."},
        {"additional write without a check",
         [](auto&, auto&, auto&, auto& o) { o.additionalProjections.push_back(offlineSaleWrite("x")); },
         "Additional local projections require a previous-state check."},
        {"expected none but a row exists",
         [](auto&, auto&, auto& w, auto&) {
             w = offlineSaleWrite("seeded");
             w.precondition = OfflineProjectionPrecondition{};
         },
         "Local stock or catalog data changed. Review the latest values and try again."},
        {"same causal key twice",
         [](auto&, auto&, auto&, auto& o) {
             o.causalTailKey = "till";
             o.causalTailKeys = {"till"};
         },
         "Offline causal tail key is invalid."},
        {"21 causal keys",
         [](auto&, auto&, auto&, auto& o) {
             for (int k = 0; k < 21; ++k) o.causalTailKeys.push_back("k" + std::to_string(k));
         },
         "Offline causal tail key is invalid."},
        {"untrimmed causal key", [](auto&, auto&, auto&, auto& o) { o.causalTailKeys = {" till"}; },
         "Offline causal tail key is invalid."},
        {"entity scope among the causal keys",
         [](auto&, auto&, auto&, auto& o) {
             o.causalTailKey = "s";
             o.entityCausalTail = OfflineEntityCausalTail{"s", {"e"}, {}};
         },
         "Offline entity causal scope is invalid."},
        {"entity key of 161 characters",
         [](auto&, auto&, auto&, auto& o) {
             o.entityCausalTail = OfflineEntityCausalTail{"s", {std::string(161, 'e')}, {}};
         },
         "Offline entity causal scope is invalid."},
        {"authority of another employee",
         [](auto& f, auto& i, auto&, auto&) {
             i.actorEmployeeId = "e-1";
             f.authority = json{{"employeeId", "e-2"}};
         },
         "Offline actor authority does not match the mutation actor."},
        {"blank mutation id", [](auto&, auto& i, auto&, auto&) { i.mutationId = " m"; },
         "Offline mutation identity is invalid."},
        {"domain of 97 characters", [](auto&, auto& i, auto&, auto&) { i.domain = std::string(97, 'd'); },
         "Offline mutation identity is invalid."},
        {"negative base version", [](auto&, auto& i, auto&, auto&) { i.baseVersion = -1; },
         "Offline mutation base version is invalid."},
        {"untrimmed dependency",
         [](auto&, auto& i, auto&, auto&) {
             i.dependencyIds = {"a", "b "};
         },
         "Offline mutation dependencies are invalid."},
        {"51 dependencies",
         [](auto&, auto& i, auto&, auto&) {
             for (int k = 0; k < 51; ++k) i.dependencyIds.push_back("d" + std::to_string(k));
         },
         "Offline mutation dependencies are invalid."},
        {"policy version 0",
         [](auto&, auto& i, auto&, auto&) {
             i.policyRefs = {{"tax", "t", 0}};
         },
         "Offline mutation policy references are invalid."},
        {"payload one byte too large",
         [&](auto&, auto& i, auto&, auto&) {
             i.payload = {{"data", bigText + "x"}};
         },
         "Offline mutation payload exceeds 256 KiB."},
        {"projection written twice",
         [](auto&, auto&, auto& w, auto& o) {
             auto again = w;
             again.precondition = OfflineProjectionPrecondition{};
             o.additionalProjections.push_back(again);
         },
         "An offline transaction cannot write a projection twice."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReplicaFixture f;
        waitForResult(f.runtime->commit(offlineSaleIntent("seeded"), offlineSaleWrite("seeded")));
        const auto before = f.scalar(R"(SELECT COUNT(*) FROM "offline_projections")");
        auto i = offlineSaleIntent("m-2");
        auto w = offlineSaleWrite("m-2");
        OfflineRuntime::CommitOptions options;
        c.setUp(f, i, w, options);
        EXPECT_EQ(failureMessage([&] { waitForResult(f.runtime->commit(i, w, options)); }), c.message);
        EXPECT_EQ(f.scalar(R"(SELECT COUNT(*) FROM "offline_outbox")"), 1);
        EXPECT_EQ(f.scalar(R"(SELECT COUNT(*) FROM "offline_projections")"), before);
        EXPECT_EQ(f.scalar(R"(SELECT "integer_value" FROM "offline_metadata" WHERE "key" = 'device_sequence')"), 1);
        EXPECT_EQ(f.scalar(R"(SELECT COUNT(*) FROM "offline_metadata")"), 1);

        // The next good commit takes the next number.
        f.openingHours = norvek::core::PosOperatingHoursPolicy{};
        f.authority.reset();
        waitForResult(f.runtime->commit(offlineSaleIntent("m-3"), offlineSaleWrite("m-3")));
        EXPECT_EQ(waitForResult(f.database->mutation("m-3"))->sequence, 2);
    }
}

// Projections are sealed while the commit's reads run; a projection that cannot be sealed still
// fails only after every earlier check, and writes nothing.
TEST(OfflineCommit, AProjectionThatCannotBeSealedFailsAfterTheEarlierChecks) {
    const json unsealable = {{"total", std::numeric_limits<double>::infinity()}};
    const std::string sealingMessage = failureMessage([&] { norvek::core::canonicalJson(unsealable); });
    ASSERT_NE(sealingMessage, kNoFailure);
    struct Case {
        const char* name;
        std::function<void(ReplicaFixture&, OfflineMutationIntent&)> setUp;
        std::string message;
    } cases[] = {
        {"nothing else wrong", [](auto&, auto&) {}, sealingMessage},
        {"no opening hours stored", [](auto& f, auto&) { f.openingHours.reset(); },
         "POS operations are restricted to opening hours. Sync this terminal if the location setting or hours have "
         "changed."},
        {"blank mutation id", [](auto&, auto& i) { i.mutationId = " m"; }, "Offline mutation identity is invalid."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReplicaFixture f;
        waitForResult(f.runtime->commit(offlineSaleIntent("seeded"), offlineSaleWrite("seeded")));
        auto i = offlineSaleIntent("m-2");
        auto w = offlineSaleWrite("m-2");
        w.data = unsealable;
        c.setUp(f, i);
        EXPECT_EQ(failureMessage([&] { waitForResult(f.runtime->commit(i, w)); }), c.message);
        EXPECT_EQ(f.scalar(R"(SELECT COUNT(*) FROM "offline_outbox")"), 1);
        EXPECT_EQ(f.scalar(R"(SELECT COUNT(*) FROM "offline_projections")"), 1);
        EXPECT_EQ(f.scalar(R"(SELECT "integer_value" FROM "offline_metadata" WHERE "key" = 'device_sequence')"), 1);
    }
}

TEST(OfflineCommit, PayloadLimitIsExactly256KiB) {
    ReplicaFixture f;
    const std::string text(262'133, 'x');
    waitForResult(f.runtime->commit(offlineSaleIntent("m-1", {{"data", text}}), offlineSaleWrite("m-1")));
    EXPECT_EQ(waitForResult(f.database->mutation("m-1"))->sequence, 1);
    EXPECT_EQ(
        failureMessage([&] {
            waitForResult(f.runtime->commit(offlineSaleIntent("m-2", {{"data", text + "y"}}), offlineSaleWrite("m-2")));
        }),
        "Offline mutation payload exceeds 256 KiB.");
    EXPECT_EQ(f.scalar(R"(SELECT COUNT(*) FROM "offline_outbox")"), 1);
}

TEST(OfflineCommit, PreconditionsCompareTheWholeStoredState) {
    ReplicaFixture f;
    const auto row = seedProduct(f, 10);
    struct Case {
        const char* name;
        std::function<void(OfflineProjectionRecord&)> change;
        bool passes;
    } cases[] = {
        {"unchanged", [](auto&) {}, true},
        {"other version", [](auto& r) { r.version += 1; }, false},
        {"other sealed data", [](auto& r) { r.encryptedData += " "; }, false},
        {"other tombstone", [](auto& r) { r.tombstone = true; }, false},
        {"other pending mutation", [](auto& r) { r.pendingMutationId.reset(); }, false},
        {"names another entity", [](auto& r) { r.entityId = "p-2"; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto expected = *waitForResult(f.database->projection("catalog", "product", "p-1"));
        c.change(expected);
        const auto message = failureMessage([&] {
            waitForResult(
                f.runtime->commit(offlineSaleIntent(std::string("m-") + c.name), productWrite(product(10), expected)));
        });
        EXPECT_EQ(message, c.passes ? kNoFailure
                                    : "Local stock or catalog data changed. Review the latest values and try again.");
    }
    (void)row;
}

TEST(OfflineCommit, JournalsStockMovementsAndKeepsFractionalStock) {
    ReplicaFixture f;
    const auto seeded = seedProduct(f, 10);
    const auto seedJournal =
        waitForResult(f.runtime->readProjection("inventory", "physical_inventory_journal", "seed"));
    ASSERT_TRUE(seedJournal.has_value());
    EXPECT_EQ(seedJournal->json()["productDeltas"], json({{"p-1", "10.0"}}));

    auto sale = offlineSaleIntent("sale-1", {{"uploadId", "upload-7"}, {"request", {{"clientRefundId", "refund-3"}}}});
    waitForResult(f.runtime->commit(sale, productWrite(product(8), seeded)));
    const auto journal = waitForResult(f.runtime->readProjection("inventory", "physical_inventory_journal", "sale-1"));
    ASSERT_TRUE(journal.has_value());
    EXPECT_EQ(journal->json(),
              json::parse(R"({"contractVersion":1,"mutationId":"sale-1","sequence":2,"action":"sale.create",
        "uploadId":"upload-7","refundId":"refund-3","branchId":"branch-1","completed":false,
        "productDeltas":{"p-1":"-2.0"},"lotDeltas":{},"lotDocuments":{}})"));
    const auto journalRow = waitForResult(f.database->projection("inventory", "physical_inventory_journal", "sale-1"));
    EXPECT_EQ(journalRow->version, 1);
    EXPECT_EQ(journalRow->pendingMutationId, "sale-1");

    // Half a unit on hand: the projection keeps the fraction; the signed payload is untouched.
    const auto eight = *waitForResult(f.database->projection("catalog", "product", "p-1"));
    waitForResult(f.runtime->commit(offlineSaleIntent("sale-2"), productWrite(product(2.5), eight)));
    const auto stored = waitForResult(f.runtime->readProjection("catalog", "product", "p-1"));
    EXPECT_EQ(stored->json()["inventoryLevels"][0]["onHand"], 2.5);
    const auto halfJournal =
        waitForResult(f.runtime->readProjection("inventory", "physical_inventory_journal", "sale-2"));
    EXPECT_EQ(halfJournal->json()["productDeltas"], json({{"p-1", "-5.5"}}));

    // A write that moves no stock of this branch journals nothing.
    const auto current = *waitForResult(f.database->projection("catalog", "product", "p-1"));
    auto unchanged = product(2.5);
    unchanged["inventoryLevels"][1]["onHand"] = 1;
    waitForResult(f.runtime->commit(offlineSaleIntent("edit-1"), productWrite(unchanged, current)));
    EXPECT_EQ(waitForResult(f.database->projection("inventory", "physical_inventory_journal", "edit-1")), std::nullopt);
}

TEST(OfflineCommit, CausalTailsChainCommitsUnderOneKey) {
    ReplicaFixture f;
    OfflineRuntime::CommitOptions options;
    options.causalTailKey = "till:1";
    waitForResult(f.runtime->commit(offlineSaleIntent("m-1"), offlineSaleWrite("m-1"), options));
    // Settled or not, the last mutation under the key is a dependency.
    waitForResult(
        f.database->run([](SQLite::Database& db) { db.exec(R"(UPDATE "offline_outbox" SET "status" = 'applied')"); }));
    auto second = offlineSaleIntent("m-2");
    second.dependencyIds = {"earlier"};
    waitForResult(f.runtime->commit(second, offlineSaleWrite("m-2"), options));
    EXPECT_EQ(waitForResult(f.database->mutation("m-2"))->dependencyIds, (std::vector<std::string>{"earlier", "m-1"}));
    EXPECT_EQ(waitForResult(f.database->metadataText("till:1")), "m-2");

    OfflineRuntime::CommitOptions twenty;
    for (int k = 0; k < 20; ++k) twenty.causalTailKeys.push_back("k" + std::to_string(k));
    waitForResult(f.runtime->commit(offlineSaleIntent("m-3"), offlineSaleWrite("m-3"), twenty));
}

TEST(OfflineCommit, EntityTailsCountOnlyUnsettledMutations) {
    ReplicaFixture f;
    OfflineRuntime::CommitOptions options;
    options.entityCausalTail = OfflineEntityCausalTail{"tables", {"t-1", "t-2", "t-3"}, {{"t-2", "missing"}}};
    waitForResult(f.runtime->commit(offlineSaleIntent("m-1"), offlineSaleWrite("m-1"), options));
    // t-2's mutation has no row: it stays a dependency.
    EXPECT_EQ(waitForResult(f.database->mutation("m-1"))->dependencyIds, (std::vector<std::string>{"missing"}));
    EXPECT_EQ(waitForResult(f.database->metadataText("tables")), R"({"t-2":"m-1","t-1":"m-1","t-3":"m-1"})");

    options.entityCausalTail = OfflineEntityCausalTail{"tables", {"t-1", "t-4"}, {}};
    waitForResult(f.runtime->commit(offlineSaleIntent("m-2"), offlineSaleWrite("m-2"), options));
    EXPECT_EQ(waitForResult(f.database->mutation("m-2"))->dependencyIds, (std::vector<std::string>{"m-1"}));

    waitForResult(
        f.database->run([](SQLite::Database& db) { db.exec(R"(UPDATE "offline_outbox" SET "status" = 'replayed')"); }));
    options.entityCausalTail = OfflineEntityCausalTail{"tables", {"t-1"}, {}};
    waitForResult(f.runtime->commit(offlineSaleIntent("m-3"), offlineSaleWrite("m-3"), options));
    EXPECT_TRUE(waitForResult(f.database->mutation("m-3"))->dependencyIds.empty());
    EXPECT_EQ(waitForResult(f.database->metadataText("tables")),
              R"({"t-2":"m-1","t-1":"m-3","t-3":"m-1","t-4":"m-2"})");
}

TEST(OfflineCommit, ActorAuthorityComesFromThePayloadOrTheProvider) {
    ReplicaFixture f;
    auto withoutAuthority = offlineSaleIntent("m-1");
    withoutAuthority.actorEmployeeId = "e-1";
    waitForResult(f.runtime->commit(withoutAuthority, offlineSaleWrite("m-1")));
    EXPECT_FALSE(waitForResult(f.runtime->decryptMutationPayload(*waitForResult(f.database->mutation("m-1"))))
                     .contains("actorAuthority"));

    f.authority = json{{"employeeId", "e-2"}};
    auto inPayload = offlineSaleIntent("m-2", {{"actorAuthority", {{"employeeId", "e-1"}, {"lease", "x"}}}});
    inPayload.actorEmployeeId = "e-1";
    waitForResult(f.runtime->commit(inPayload, offlineSaleWrite("m-2")));  // the payload's own authority wins
}

TEST(OfflineCommit, JoinsAFeaturesOwnTransaction) {
    ReplicaFixture f;
    std::function<QCoro::Task<void>(OfflineTransaction)> feature = [&](OfflineTransaction tx) -> QCoro::Task<void> {
        co_await f.database->writeMetadataText("feature", std::string("read and decided"), tx);
        OfflineRuntime::CommitOptions options;
        options.transaction = tx;
        auto first = offlineSaleIntent("m-1");
        auto firstWrite = offlineSaleWrite("m-1");
        co_await f.runtime->commit(first, firstWrite, options);
        // A refused commit inside the feature's transaction leaves the feature's work intact.
        OfflineRuntime::CommitOptions twice = options;
        twice.additionalProjections.push_back(offlineSaleWrite("m-1"));
        const auto current = co_await f.database->projection("sales", "sale", "sale-m-1", tx);
        twice.additionalProjections.back().precondition = OfflineProjectionPrecondition{current};
        auto second = offlineSaleIntent("m-2");
        auto secondWrite = offlineSaleWrite("m-1");
        try {
            co_await f.runtime->commit(second, secondWrite, twice);
        } catch (const OfflineMutationValidationException&) {}
    };
    waitForResult(f.runtime->runTransaction<void>(feature));
    EXPECT_EQ(waitForResult(f.database->metadataText("feature")), "read and decided");
    EXPECT_EQ(f.scalar(R"(SELECT COUNT(*) FROM "offline_outbox")"), 1);
    EXPECT_EQ(f.scalar(R"(SELECT "integer_value" FROM "offline_metadata" WHERE "key" = 'device_sequence')"), 1);
}
