#include "core/offline/application/offline_commit_plan.h"
#include "core/offline/domain/offline_instant.h"
#include "core/offline/security/offline_mutation_signer.h"
#include "support/failure_message.h"
#include "support/offline_sale_intent.h"

#include <gtest/gtest.h>

#include <functional>

using namespace norvek::offline;
using nlohmann::json;
using norvek::offline::testing::offlineSaleIntent;
using norvek::offline::testing::offlineSaleWrite;
using norvek::testing::failureMessage;
using norvek::testing::kNoFailure;

namespace {

OfflinePlainProjectionWrite write(std::string partition, std::string type, std::string id, bool checked) {
    OfflinePlainProjectionWrite w;
    w.partition = std::move(partition);
    w.entityType = std::move(type);
    w.entityId = std::move(id);
    if (checked) w.precondition = OfflineProjectionPrecondition{};
    return w;
}

std::vector<std::string> keysOf(const std::vector<const OfflinePlainProjectionWrite*>& writes) {
    std::vector<std::string> keys;
    for (const auto* w : writes) keys.push_back(w->key());
    return keys;
}

const char* const kCausal = "Offline causal tail key is invalid.";
const char* const kScope = "Offline entity causal scope is invalid.";

}  // namespace

TEST(OfflineCommitPlan, ReadsEachCheckedOrJournalledRowOnceAndTheKeysInOrder) {
    const auto primary = write("catalog", "product", "p-1", false);  // journalled, unchecked
    const std::vector<OfflinePlainProjectionWrite> additional{write("cash", "drawer", "d-1", true),
                                                              write("catalog", "product", "p-1", true),
                                                              write("inventory", "consignment_snapshot", "b-1", true)};
    const auto plan = OfflineCommitPlan::of(primary, additional, std::string("till:1"), {"a", "b"},
                                            OfflineEntityCausalTail{"scope", {"e-1"}, {}});
    EXPECT_EQ(keysOf(plan.writes),
              (std::vector<std::string>{"catalog:product:p-1", "cash:drawer:d-1", "catalog:product:p-1",
                                        "inventory:consignment_snapshot:b-1"}));
    EXPECT_EQ(keysOf(plan.rowsToRead), (std::vector<std::string>{"catalog:product:p-1", "cash:drawer:d-1",
                                                                 "inventory:consignment_snapshot:b-1"}));
    EXPECT_EQ(plan.causalKeys, (std::vector<std::string>{"till:1", "a", "b"}));
    EXPECT_EQ(plan.metadataKeys, (std::vector<std::string>{"till:1", "a", "b", "scope"}));

    const auto bare = OfflineCommitPlan::of(offlineSaleWrite("m-1"), {}, std::nullopt, {}, std::nullopt);
    EXPECT_TRUE(bare.rowsToRead.empty());
    EXPECT_TRUE(bare.metadataKeys.empty());
}

TEST(OfflineCommitPlan, PreviousStateNeedsAPreconditionBeyondThePrimaryAndAMatchingRow) {
    const OfflineProjectionRecord stored{"cash", "drawer", "d-1", 3, "sealed", false, std::string("m-0")};
    struct Case {
        const char* name;
        std::optional<OfflineProjectionRecord> expected;  // of the additional write
        bool additionalChecked;
        std::optional<OfflineProjectionRecord> row;
        const char* message;
    } cases[] = {
        {"matching row", stored, true, stored, kNoFailure},
        {"unchecked additional write", stored, false, stored,
         "Additional local projections require a previous-state check."},
        {"expected absent, row present", std::nullopt, true, stored,
         "Local stock or catalog data changed. Review the latest values and try again."},
        {"expected absent, row absent", std::nullopt, true, std::nullopt, kNoFailure},
        {"other version", OfflineProjectionRecord{"cash", "drawer", "d-1", 2, "sealed", false, std::string("m-0")},
         true, stored, "Local stock or catalog data changed. Review the latest values and try again."},
        {"other pending mutation", OfflineProjectionRecord{"cash", "drawer", "d-1", 3, "sealed", false, std::nullopt},
         true, stored, "Local stock or catalog data changed. Review the latest values and try again."},
        {"expected names another row", OfflineProjectionRecord{"cash", "drawer", "d-2", 3, "sealed", false, "m-0"},
         true, stored, "Local stock or catalog data changed. Review the latest values and try again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto additional = write("cash", "drawer", "d-1", false);
        if (c.additionalChecked) additional.precondition = OfflineProjectionPrecondition{c.expected};
        const std::vector<OfflinePlainProjectionWrite> additionals{additional};
        const auto plan = OfflineCommitPlan::of(offlineSaleWrite("m-1"), additionals, std::nullopt, {}, std::nullopt);
        const OfflineReadRows rows{{"cash:drawer:d-1", c.row}};
        EXPECT_EQ(failureMessage([&] { checkOfflinePreviousState(plan, rows); }), c.message);
    }
}

TEST(OfflineCommitPlan, CausalKeysAndEntityScopesHaveTheirLimits) {
    std::vector<std::string> twenty;
    for (int i = 0; i < 20; ++i) twenty.push_back("k" + std::to_string(i));
    auto twentyOne = twenty;
    twentyOne.push_back("k20");
    struct CausalCase {
        const char* name;
        std::vector<std::string> keys;
        const char* message;
    } causal[] = {
        {"none", {}, kNoFailure},
        {"twenty", twenty, kNoFailure},
        {"twenty-one", twentyOne, kCausal},
        {"repeated", {"a", "a"}, kCausal},
        {"untrimmed", {" a"}, kCausal},
        {"empty", {""}, kCausal},
        {"220 long", {std::string(220, 'k')}, kNoFailure},
        {"221 long", {std::string(221, 'k')}, kCausal},
    };
    for (const auto& c : causal) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureMessage([&] { checkOfflineCausalKeys(c.keys); }), c.message);
    }

    struct ScopeCase {
        const char* name;
        OfflineEntityCausalTail tail;
        const char* message;
    } scopes[] = {
        {"valid, untrimmed scope", {" scope ", {"e-1", std::string(160, 'e')}, {}}, kNoFailure},
        {"empty scope", {"", {"e-1"}, {}}, kScope},
        {"scope among the causal keys", {"till:1", {"e-1"}, {}}, kScope},
        {"221 long scope", {std::string(221, 's'), {"e-1"}, {}}, kScope},
        {"empty entity key", {"scope", {""}, {}}, kScope},
        {"161 long entity key", {"scope", {std::string(161, 'e')}, {}}, kScope},
    };
    for (const auto& c : scopes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureMessage([&] { checkOfflineEntityScope(c.tail, {"till:1"}); }), c.message);
    }
}

TEST(OfflineCommitPlan, EntityTailsCountUnsettledMutationsAndMoveToTheNewOne) {
    const auto tails = parseOfflineEntityTails(R"({"e-2":"m-applied","e-1":"m-pending","e-3":"m-gone","e-4":"m-re"})");
    EXPECT_EQ(tails,
              (OfflineEntityTails{{"e-2", "m-applied"}, {"e-1", "m-pending"}, {"e-3", "m-gone"}, {"e-4", "m-re"}}));
    for (const char* bad : {"[]", R"({"e-1":7})", "not json"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(failureMessage([&] { parseOfflineEntityTails(bad); }),
                  "Stored offline entity causal tails are invalid.");
    }

    const OfflineEntityCausalTail scope{"scope", {"e-1", "e-2", "e-3", "e-4", "e-5"}, {}};
    const std::map<std::string, OfflineMutationStatus> statuses{{"m-applied", OfflineMutationStatus::applied},
                                                                {"m-pending", OfflineMutationStatus::pending},
                                                                {"m-re", OfflineMutationStatus::replayed}};
    const auto dependencies =
        offlineEntityDependencies(scope, tails, [&](const std::string& id) -> std::optional<OfflineMutationStatus> {
            const auto found = statuses.find(id);
            if (found == statuses.end()) return std::nullopt;
            return found->second;
        });
    EXPECT_EQ(dependencies, (std::vector<std::string>{"m-pending", "m-gone"}));

    const auto updates = offlineCausalBookkeeping({"till:1", "drawer:1"}, scope, tails, "m-9");
    ASSERT_EQ(updates.size(), 3u);
    EXPECT_EQ(updates[0], (std::pair<std::string, std::string>{"till:1", "m-9"}));
    EXPECT_EQ(updates[1], (std::pair<std::string, std::string>{"drawer:1", "m-9"}));
    EXPECT_EQ(updates[2].first, "scope");
    EXPECT_EQ(updates[2].second, R"({"e-2":"m-9","e-1":"m-9","e-3":"m-9","e-4":"m-9","e-5":"m-9"})");
    EXPECT_EQ(offlineCausalBookkeeping({"till:1"}, std::nullopt, {}, "m-9").size(), 1u);
}

TEST(OfflineCommitPlan, DependenciesKeepTheFirstPlaceOfEachId) {
    EXPECT_EQ(mergeOfflineDependencies({"a", "b"}, {"c", "a"}, {"b", "d", "c"}),
              (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST(OfflineCommitPlan, TheActorsAuthorityComesFromThePayloadOrTheProvider) {
    const json own{{"employeeId", "e-1"}, {"lease", "own"}};
    const json provided{{"employeeId", "e-1"}, {"lease", "provided"}};
    struct Case {
        const char* name;
        std::optional<std::string> actor;
        json payload;
        std::optional<json> provider;
        std::optional<json> stored;  // the payload's actorAuthority afterwards; none: unchanged payload
        const char* message;
    } cases[] = {
        {"no actor", std::nullopt, json{{"actorAuthority", 5}}, provided, std::nullopt, kNoFailure},
        {"actor without any authority", "e-1", json::object(), std::nullopt, std::nullopt, kNoFailure},
        {"the payload's own wins", "e-1", json{{"actorAuthority", own}}, provided, own, kNoFailure},
        {"a non-object in the payload yields to the provider", "e-1", json{{"actorAuthority", "x"}}, provided, provided,
         kNoFailure},
        {"another employee", "e-2", json::object(), provided, std::nullopt,
         "Offline actor authority does not match the mutation actor."},
        {"authority without an employee", "e-1", json::object(), json{{"lease", "x"}}, std::nullopt,
         "Offline actor authority does not match the mutation actor."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto intent = offlineSaleIntent("m-1", c.payload);
        intent.actorEmployeeId = c.actor;
        json payload;
        EXPECT_EQ(failureMessage([&] { payload = offlineActorPayload(intent, [&] { return c.provider; }); }),
                  c.message);
        if (std::string(c.message) != kNoFailure) continue;
        if (c.stored) {
            EXPECT_EQ(payload["actorAuthority"], *c.stored);
        } else {
            EXPECT_EQ(payload, c.payload);
        }
    }
}

TEST(OfflineCommitPlan, ValidationReportsTheFirstBrokenRuleInOrder) {
    struct Case {
        const char* name;
        std::function<void(OfflineMutationIntent&, std::vector<std::string>&, std::size_t&)> change;
        const char* message;
    } cases[] = {
        {"valid", [](auto&, auto&, auto&) {}, kNoFailure},
        {"untrimmed action", [](auto& i, auto&, auto&) { i.action = "sale "; },
         "Offline mutation identity is invalid."},
        {"129-long mutation id", [](auto& i, auto&, auto&) { i.mutationId = std::string(129, 'm'); },
         "Offline mutation identity is invalid."},
        {"identity before base version",
         [](auto& i, auto&, auto&) {
             i.domain = "";
             i.baseVersion = -1;
         },
         "Offline mutation identity is invalid."},
        {"negative base version", [](auto& i, auto&, auto&) { i.baseVersion = -1; },
         "Offline mutation base version is invalid."},
        {"repeated dependency",
         [](auto&, auto& d, auto&) {
             d = {"a", "a"};
         },
         "Offline mutation dependencies are invalid."},
        {"51 dependencies",
         [](auto&, auto& d, auto&) {
             for (int k = 0; k < 51; ++k) d.push_back("d" + std::to_string(k));
         },
         "Offline mutation dependencies are invalid."},
        {"policy version 0",
         [](auto& i, auto&, auto&) {
             i.policyRefs.push_back({"hours", "h-1", 0});
         },
         "Offline mutation policy references are invalid."},
        {"payload one byte over", [](auto&, auto&, auto& n) { n = kOfflineMaxPayloadBytes + 1; },
         "Offline mutation payload exceeds 256 KiB."},
        {"payload exactly at the limit", [](auto&, auto&, auto& n) { n = kOfflineMaxPayloadBytes; }, kNoFailure},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto intent = offlineSaleIntent("m-1");
        std::vector<std::string> dependencies;
        std::size_t bytes = 2;
        c.change(intent, dependencies, bytes);
        EXPECT_EQ(failureMessage([&] { validateOfflineMutation(intent, dependencies, bytes); }), c.message);
    }
}

TEST(OfflineCommitPlan, TheSigningEnvelopeHoldsTheFourteenMembersInsideThePersistedOne) {
    auto intent = offlineSaleIntent("m-1", {{"total", 1200}});
    intent.actorEmployeeId = "e-1";
    intent.policyRefs.push_back({"hours", "h-1", 3});
    const std::vector<std::string> dependencies{"m-0"};
    const auto envelope = offlineSigningEnvelope({intent, 7, dependencies,
                                                  json{{"total", 1200}, {"actorAuthority", {{"employeeId", "e-1"}}}}, 2,
                                                  "device-1", "branch-1"});
    EXPECT_EQ(envelope.size(), 4u);
    EXPECT_EQ(envelope["integrityVersion"], "offline-persisted-envelope-v2");
    EXPECT_EQ(envelope["deviceId"], "device-1");
    EXPECT_EQ(envelope["branchId"], "branch-1");
    const auto& exchange = envelope["exchangeEnvelope"];
    EXPECT_EQ(exchange.size(), 14u);
    EXPECT_EQ(exchange["sequence"], 7);
    EXPECT_EQ(exchange["aggregateId"], "sale-m-1");
    EXPECT_TRUE(exchange["baseVersion"].is_null());
    EXPECT_EQ(exchange["happenedAt"], offlineInstantText(intent.happenedAt));
    EXPECT_EQ(exchange["happenedAt"], "2026-01-01T00:00:00.123456Z");
    EXPECT_EQ(exchange["actorEmployeeId"], "e-1");
    EXPECT_EQ(exchange["dependencyIds"], json::array({"m-0"}));
    EXPECT_EQ(exchange["policyRefs"], json::parse(R"([{"type":"hours","id":"h-1","version":3}])"));
    EXPECT_EQ(exchange["payload"]["actorAuthority"]["employeeId"], "e-1");
    EXPECT_EQ(exchange["signingKeyVersion"], 2);
    // The shape every verifier rebuilds from a stored row.
    EXPECT_EQ(json(persistedOfflineEnvelope("branch-1", "device-1", exchange)), envelope);
}

TEST(OfflineCommitPlan, TheJournalSourceAndRefundComeFromThePayloadWhenTheyAreTexts) {
    struct Case {
        json payload;
        const char* source;
        std::optional<std::string> refund;
    } cases[] = {
        {json::object(), "sale-1", std::nullopt},
        {{{"uploadId", "upload-7"}, {"request", {{"clientRefundId", "refund-3"}}}}, "upload-7", "refund-3"},
        {{{"uploadId", 7}, {"request", {{"clientRefundId", 3}}}}, "sale-1", std::nullopt},
        {{{"request", "refund-3"}}, "sale-1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload.dump());
        EXPECT_EQ(offlineJournalSourceId(c.payload, "sale-1"), c.source);
        EXPECT_EQ(offlineJournalRefundId(c.payload), c.refund);
    }
}
