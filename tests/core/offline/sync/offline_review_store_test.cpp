#include "core/offline/sync/offline_review_store.h"

#include "core/offline/sync/offline_review_replica.h"

#include <gtest/gtest.h>

using namespace norvek::offline;
using namespace norvek::offline::testing;
using norvek::testing::waitForResult;

namespace {

std::optional<std::vector<std::string>> setOf(ReplicaFixture& f, const std::string& id) {
    OfflineReviewStore store(*f.database);
    const auto set = waitForResult(store.reviewResolutionSet(id));
    if (!set) return std::nullopt;
    std::vector<std::string> ids;
    for (const auto& record : *set) ids.push_back(record.mutationId);
    return ids;
}

}  // namespace

TEST(OfflineReviewStore, ResolutionSetTakesEveryWaitingDependentInSequenceOrder) {
    struct Case {
        const char* name;
        const char* selected;
        const char* dependentStatus;  // of m-3, which depends on m-2, which depends on m-1
        std::optional<std::vector<std::string>> expected;
    } cases[] = {
        {"conflict takes its dependents transitively", "m-1", "retry",
         std::vector<std::string>{"m-0", "m-1", "m-2", "m-3"}},
        {"applied dependents stay behind", "m-1", "applied", std::vector<std::string>{"m-0", "m-1", "m-2"}},
        {"a dependent being sent refuses the set", "m-1", "sending", std::nullopt},
        {"review required is sent from the middle", "m-2", "pending", std::vector<std::string>{"m-2", "m-3"}},
        {"a pending change is not waiting for review", "m-3", "pending", std::nullopt},
        {"an unknown change is not waiting for review", "m-9", "pending", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReplicaFixture f;
        // m-0 comes earlier in the outbox but depends on m-1: the selected change keeps its place.
        insertOutbox(f, {.id = "m-0", .sequence = 1, .status = "pending", .dependencies = R"(["m-1"])"});
        insertOutbox(f, {.id = "m-1", .sequence = 2, .status = "conflict"});
        insertOutbox(f, {.id = "m-2", .sequence = 3, .status = "reviewRequired", .dependencies = R"(["m-x","m-1"])"});
        insertOutbox(f, {.id = "m-3", .sequence = 4, .status = c.dependentStatus, .dependencies = R"(["m-2"])"});
        insertOutbox(f, {.id = "m-4", .sequence = 5, .status = "rejected"});
        EXPECT_EQ(setOf(f, c.selected), c.expected);
    }
}

TEST(OfflineReviewStore, AcceptedReviewResolvesRowsConflictsAndPinnedProjections) {
    ReplicaFixture f;
    insertOutbox(f, {.id = "m-1", .sequence = 1, .status = "conflict"});
    insertOutbox(f, {.id = "m-2", .sequence = 2, .status = "applied", .dependencies = R"(["m-1"])"});
    insertOutbox(f, {.id = "m-3",
                     .sequence = 3,
                     .status = "retry",
                     .dependencies = R"(["m-1"])",
                     .baseVersion = std::nullopt,
                     .aggregateId = "created"});
    insertOutbox(f, {.id = "m-4", .sequence = 4, .status = "rejected"});

    // m-1 pins an entity the server changed twice; m-3 created one offline; m-1 also pins one
    // without a server version; m-4 is not part of the review.
    insertProjection(f, "changed", "local-changed", std::string("m-1"));
    insertConflict(f, "change:c-new", "m-1", "changed", "server-new", 30);
    insertConflict(f, "change:c-old", "m-1", "changed", "server-old", 20);
    insertConflict(f, "change:c-closed", "m-1", "changed", "server-closed", 40, "resolved");
    insertConflict(f, "receipt:m-1", "m-1", "changed", "receipt-details", 50);
    insertProjection(f, "created", "local-created", std::string("m-3"));
    insertProjection(f, "kept", "local-kept", std::string("m-1"));
    insertProjection(f, "other", "local-other", std::string("m-4"));
    insertConflict(f, "change:c-other", "m-4", "other", "server-other", 10);

    OfflineReviewStore store(*f.database);
    waitForResult(store.resolveMutationsForReview({"m-1", "m-2", "m-3"}));

    struct Check {
        const char* name;
        std::string sql;
        const char* expected;
    } checks[] = {
        {"conflict row resolved",
         "SELECT status || '/' || IFNULL(next_attempt_at, 'null') FROM offline_outbox WHERE mutation_id = 'm-1'",
         "resolved/null"},
        {"applied row kept", "SELECT status FROM offline_outbox WHERE mutation_id = 'm-2'", "applied"},
        {"retry row resolved", "SELECT status FROM offline_outbox WHERE mutation_id = 'm-3'", "resolved"},
        {"other row untouched", "SELECT status || '/' || next_attempt_at FROM offline_outbox WHERE mutation_id = 'm-4'",
         "rejected/500"},
        {"conflicts of the review closed",
         "SELECT COUNT(*) FROM offline_conflicts WHERE mutation_id = 'm-1' AND status <> 'resolved'", "0"},
        {"other conflict open", "SELECT status FROM offline_conflicts WHERE conflict_id = 'change:c-other'",
         "unresolved"},
        {"server version returns at version 0",
         "SELECT encrypted_data || '@' || version || '/' || IFNULL(pending_mutation_id, '-') FROM offline_projections "
         "WHERE entity_id = 'changed'",
         "server-new@0/-"},
        {"entity created offline disappears", "SELECT COUNT(*) FROM offline_projections WHERE entity_id = 'created'",
         "0"},
        {"entity without server version is released",
         "SELECT encrypted_data || '@' || version || '/' || IFNULL(pending_mutation_id, '-') FROM offline_projections "
         "WHERE entity_id = 'kept'",
         "local-kept@0/-"},
        {"other pin untouched",
         "SELECT encrypted_data || '@' || version || '/' || IFNULL(pending_mutation_id, '-') FROM offline_projections "
         "WHERE entity_id = 'other'",
         "local-other@4/m-4"},
    };
    for (const auto& c : checks) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(textOf(f, c.sql), c.expected);
    }
}

TEST(OfflineReviewStore, FailedResolutionChangesNothing) {
    ReplicaFixture f;
    insertOutbox(f, {.id = "m-1", .sequence = 1, .status = "conflict"});
    insertProjection(f, "changed", "local-changed", std::string("m-1"));
    OfflineReviewStore store(*f.database);
    std::function<QCoro::Task<void>(OfflineTransaction)> action = [&](OfflineTransaction tx) -> QCoro::Task<void> {
        auto resolving = store.resolveMutationsForReview({"m-1"}, tx);
        co_await std::move(resolving);
        throw std::runtime_error("later step failed");
    };
    EXPECT_THROW(waitForResult(f.database->transaction<void>(action)), std::runtime_error);
    EXPECT_EQ(textOf(f, "SELECT status FROM offline_outbox WHERE mutation_id = 'm-1'"), "conflict");
    EXPECT_EQ(textOf(f, "SELECT pending_mutation_id FROM offline_projections WHERE entity_id = 'changed'"), "m-1");
}
