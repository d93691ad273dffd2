#include "core/offline/sync/offline_exchange_store.h"

#include "support/fake_clock.h"
#include "support/temp_app_support.h"
#include "support/wait_for_result.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <QDir>

namespace norvek::offline {
namespace {

using norvek::testing::waitForResult;

constexpr std::int64_t kNow = 1'767'225'600;  // the fake clock's start, 2026-01-01T00:00:00Z

struct Outbox {
    std::string id;
    std::int64_t sequence = 1;
    std::string status = "pending";
    std::int64_t happenedAt = kNow - 60;
    std::string domain = "sales";
    std::string action = "cash.complete_v2";
    std::string aggregateType = "sale";
    std::string dependencies = "[]";
    std::string fingerprint = "fp";
    std::optional<std::int64_t> nextAttemptAt = std::nullopt;
    std::optional<std::string> lastError = std::nullopt;
    std::int64_t createdAt = kNow - 60;
};

class ExchangeStoreTest : public ::testing::Test {
protected:
    ExchangeStoreTest()
        : database(QDir(support.path()).filePath("replica.sqlite").toStdString(), clock), store(database) {
        waitForResult(database.metadataText("warm-up"));  // opens and migrates the file
    }
    ~ExchangeStoreTest() override { waitForResult(database.close()); }

    SQLite::Database inspect() { return SQLite::Database(database.path(), SQLite::OPEN_READWRITE); }
    std::int64_t scalar(const std::string& sql) { return inspect().execAndGet(sql).getInt64(); }
    std::string text(const std::string& sql) {
        auto db = inspect();
        SQLite::Statement s(db, sql);
        if (!s.executeStep()) return "<no row>";
        return s.getColumn(0).isNull() ? "<null>" : s.getColumn(0).getString();
    }

    void outbox(const Outbox& o) {
        auto db = inspect();
        SQLite::Statement s(db,
                            "INSERT INTO offline_outbox (mutation_id, sequence, domain, action, aggregate_type, "
                            "aggregate_id, base_version, happened_at, happened_at_microseconds, actor_employee_id, "
                            "dependency_ids_json, policy_refs_json, payload_version, encrypted_payload, fingerprint, "
                            "signature, signing_key_version, status, attempt_count, next_attempt_at, last_error_code, "
                            "created_at, updated_at) VALUES (?, ?, ?, ?, ?, 'agg-' || ?, NULL, ?, NULL, NULL, ?, '[]', "
                            "'1', '{}', ?, 'sig', 1, ?, 0, ?, ?, ?, ?)");
        s.bind(1, o.id);
        s.bind(2, o.sequence);
        s.bind(3, o.domain);
        s.bind(4, o.action);
        s.bind(5, o.aggregateType);
        s.bind(6, o.id);
        s.bind(7, o.happenedAt);
        s.bind(8, o.dependencies);
        s.bind(9, o.fingerprint);
        s.bind(10, o.status);
        if (o.nextAttemptAt)
            s.bind(11, *o.nextAttemptAt);
        else
            s.bind(11);
        if (o.lastError)
            s.bind(12, *o.lastError);
        else
            s.bind(12);
        s.bind(13, o.createdAt);
        s.bind(14, o.createdAt);
        s.exec();
    }

    void projection(const std::string& partition, const std::string& type, const std::string& id, std::int64_t version,
                    std::optional<std::string> pending = std::nullopt, const std::string& data = "local") {
        auto db = inspect();
        SQLite::Statement s(
            db,
            "INSERT INTO offline_projections (partition, entity_type, entity_id, version, "
            "encrypted_data, tombstone, pending_mutation_id, updated_at) VALUES (?, ?, ?, ?, ?, 0, ?, 1)");
        s.bind(1, partition);
        s.bind(2, type);
        s.bind(3, id);
        s.bind(4, version);
        s.bind(5, data);
        if (pending)
            s.bind(6, *pending);
        else
            s.bind(6);
        s.exec();
    }

    std::string projectionData(const std::string& type, const std::string& id) {
        return text(
            "SELECT encrypted_data || '@' || version || '/' || IFNULL(pending_mutation_id, '-') FROM "
            "offline_projections WHERE entity_type = '" +
            type + "' AND entity_id = '" + id + "'");
    }

    static OfflineRemoteProjectionWrite change(std::string changeId, std::string type, std::string id,
                                               std::int64_t version, std::optional<std::string> origin = std::nullopt) {
        return {.changeId = std::move(changeId),
                .partition = type == "product" ? "catalog" : "sales",
                .entityType = std::move(type),
                .entityId = std::move(id),
                .version = version,
                .encryptedData = "server-" + std::to_string(version),
                .originMutationId = std::move(origin)};
    }

    void apply(std::vector<OfflineRemoteProjectionWrite> projections,
               std::vector<OfflineMutationResultWrite> receipts = {},
               std::vector<OfflineCheckpointWrite> checkpoints = {},
               std::vector<OfflineConsignmentRetryWrite> retries = {}) {
        waitForResult(store.applyExchange(std::move(projections), std::move(checkpoints), std::move(receipts),
                                          std::move(retries)));
    }

    norvek::testing::TempAppSupport support;
    norvek::testing::FakeClock clock;
    OfflineDatabase database;
    OfflineExchangeStore store;
};

TEST_F(ExchangeStoreTest, ServerChangesOnlyMoveVersionsForward) {
    struct Case {
        const char* name;
        std::int64_t incoming;
        const char* expected;
    } cases[] = {
        {"older version is dropped", 7, "local@9/-"},
        {"equal version is written", 9, "server-9@9/-"},
        {"newer version is written", 12, "server-12@12/-"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = "sale-" + std::to_string(++n);
        projection("sales", "sale", id, 9);
        apply({change("c" + id, "sale", id, c.incoming)});
        EXPECT_EQ(projectionData("sale", id), c.expected);
    }
}

TEST_F(ExchangeStoreTest, PinnedRowsHoldServerChangesAsConflicts) {
    outbox({.id = "m-anc", .sequence = 1, .status = "applied"});
    outbox({.id = "m-1", .sequence = 2, .dependencies = R"(["m-anc"])"});
    struct Case {
        const char* name;
        OfflineRemoteProjectionWrite write;
        std::int64_t conflicts;
    } cases[] = {
        {"unacknowledged pin makes a conflict", change("ch-1", "sale", "s1", 10), 1},
        {"the same change again keeps one conflict", change("ch-1", "sale", "s1", 10), 1},
        {"a change made by the pinning mutation is dropped", change("ch-2", "sale", "s1", 11, "m-1"), 1},
        {"an older change from an ancestor is dropped", change("ch-3", "sale", "s1", 5, "m-anc"), 1},
        {"a newer change from an ancestor still conflicts", change("ch-4", "sale", "s1", 20, "m-anc"), 2},
    };
    projection("sales", "sale", "s1", 5, "m-1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apply({c.write});
        EXPECT_EQ(projectionData("sale", "s1"), "local@5/m-1");
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM offline_conflicts"), c.conflicts);
    }
    EXPECT_EQ(text("SELECT mutation_id || ':' || status || ':' || encrypted_details FROM offline_conflicts "
                   "WHERE conflict_id = 'change:ch-1'"),
              "m-1:unresolved:server-10");
}

TEST_F(ExchangeStoreTest, ReceiptsMoveTheOutboxButAcknowledgedRowsNeverGoBack) {
    outbox({.id = "m-1", .status = "applied", .lastError = "OLD"});
    apply({}, {{.mutationId = "m-1",
                .status = OfflineMutationStatus::retry,
                .errorCode = "LATER",
                .retryAfter = offlineInstantFromSeconds(kNow + 30)}});
    EXPECT_EQ(text("SELECT status || '/' || last_error_code FROM offline_outbox"), "applied/OLD");

    clock.advance(std::chrono::seconds(5));
    apply({}, {{.mutationId = "m-1", .status = OfflineMutationStatus::replayed, .errorCode = "AGAIN"}});
    EXPECT_EQ(text("SELECT status || '/' || last_error_code || '/' || updated_at FROM offline_outbox"),
              "replayed/AGAIN/" + std::to_string(kNow + 5));
}

TEST_F(ExchangeStoreTest, AppliedReceiptResolvesConflictsAndReleasesPinsBeforeTheChangesOfTheSameAnswer) {
    outbox({.id = "m-1", .status = "retry", .nextAttemptAt = kNow + 100, .lastError = "BUSY"});
    projection("sales", "sale", "s1", 3, "m-1");
    apply({change("ch-early", "sale", "s1", 4)});
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM offline_conflicts WHERE status = 'unresolved'"), 1);

    apply({change("ch-late", "sale", "s1", 6)}, {{.mutationId = "m-1", .status = OfflineMutationStatus::applied}});
    EXPECT_EQ(text("SELECT status || '/' || IFNULL(last_error_code, '-') || '/' || IFNULL(next_attempt_at, '-') "
                   "FROM offline_outbox"),
              "applied/-/-");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM offline_conflicts WHERE status = 'resolved'"), 1);
    EXPECT_EQ(projectionData("sale", "s1"), "server-6@6/-");
}

TEST_F(ExchangeStoreTest, ConflictReceiptKeepsItsDetailsForReview) {
    outbox({.id = "m-1"});
    apply({}, {{.mutationId = "m-1",
                .status = OfflineMutationStatus::reviewRequired,
                .errorCode = "X",
                .encryptedDetails = "sealed-details"}});
    EXPECT_EQ(text("SELECT mutation_id || '/' || status || '/' || encrypted_details || '/' || IFNULL(partition, '-') "
                   "FROM offline_conflicts WHERE conflict_id = 'mutation:m-1'"),
              "m-1/unresolved/sealed-details/-");
}

TEST_F(ExchangeStoreTest, FailuresRollBackTheWholeAnswer) {
    outbox({.id = "m-1", .status = "pending"});
    outbox({.id = "m-pc", .sequence = 2, .domain = "finance", .action = "petty_cash.issue_v1"});
    projection("finance", "petty_cash_float", "local-float", 1, "m-pc");
    outbox({.id = "m-cons",
            .sequence = 3,
            .status = "conflict",
            .action = "consignment.receive_v1",
            .fingerprint = "fp-cons"});
    struct Case {
        const char* name;
        std::vector<OfflineMutationResultWrite> receipts;
        std::vector<OfflineConsignmentRetryWrite> retries;
        const char* message;
    } cases[] = {
        {"unknown receipt",
         {{.mutationId = "m-1", .status = OfflineMutationStatus::applied},
          {.mutationId = "nobody", .status = OfflineMutationStatus::applied}},
         {},
         "Norvek returned an unknown offline mutation receipt."},
        {"remapped petty cash without its projection",
         {{.mutationId = "m-pc", .status = OfflineMutationStatus::applied, .serverAggregateId = "server-float"}},
         {},
         "Norvek omitted the authoritative projection for a remapped offline mutation."},
        {"consignment authorisation with another fingerprint",
         {},
         {{.requestId = "r-1", .mutationId = "m-cons", .fingerprint = "other"}},
         "Consignment recovery does not match the retained signed stock operation."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            apply({change("ch", "sale", "new-sale", 1)}, c.receipts, {{.partition = "sales", .cursor = "9"}},
                  c.retries);
            ADD_FAILURE() << "the answer must be refused";
        } catch (const OfflineExchangeApplyException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(text("SELECT status FROM offline_outbox WHERE mutation_id = 'm-1'"), "pending");
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM offline_sync_checkpoints"), 0);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM offline_projections WHERE entity_id = 'new-sale'"), 0);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM offline_metadata WHERE key LIKE 'consignment-recovery:%'"), 0);
    }
}

TEST_F(ExchangeStoreTest, RemappedPettyCashRowMovesToTheServerId) {
    outbox({.id = "m-pc", .domain = "finance", .action = "petty_cash.issue_v1"});
    projection("finance", "petty_cash_float", "local-float", 1, "m-pc");
    projection("finance", "other_record", "local-other", 1, "m-pc");
    OfflineRemoteProjectionWrite authoritative{.changeId = "ch",
                                               .partition = "finance",
                                               .entityType = "petty_cash_float",
                                               .entityId = "server-float",
                                               .version = 2,
                                               .encryptedData = "server"};
    apply({authoritative},
          {{.mutationId = "m-pc", .status = OfflineMutationStatus::applied, .serverAggregateId = "server-float"}},
          {{.partition = "finance", .cursor = "c-2", .hasMore = true}});
    EXPECT_EQ(projectionData("petty_cash_float", "local-float"), "<no row>");
    EXPECT_EQ(projectionData("petty_cash_float", "server-float"), "server@2/-");
    EXPECT_EQ(projectionData("other_record", "local-other"), "local@1/-");
    EXPECT_EQ(text("SELECT cursor || '/' || has_more FROM offline_sync_checkpoints"), "c-2/1");
}

TEST_F(ExchangeStoreTest, SupplierReadbackHoldsProductPinsUntilTheAcknowledgedVersion) {
    outbox({.id = "m-sup", .domain = "catalog", .action = "catalog.record_v1", .aggregateType = "supplier"});
    projection("catalog", "product", "p1", 30, "m-sup");
    projection("catalog", "product", "p2", 30, "m-sup");
    projection("catalog", "supplier", "sup", 30, "m-sup");
    apply({}, {{.mutationId = "m-sup", .status = OfflineMutationStatus::applied, .serverVersion = 40}});
    EXPECT_EQ(text("SELECT text_value FROM offline_metadata WHERE key = 'supplier-product-readback:m-sup'"), "40");
    EXPECT_EQ(projectionData("supplier", "sup"), "local@30/-");
    EXPECT_EQ(projectionData("product", "p1"), "local@30/m-sup");

    apply({change("a", "product", "p1", 39)});
    EXPECT_EQ(projectionData("product", "p1"), "local@30/m-sup");
    apply({change("b", "product", "p1", 40)});
    EXPECT_EQ(projectionData("product", "p1"), "server-40@40/-");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM offline_metadata WHERE key = 'supplier-product-readback:m-sup'"), 1);
    apply({change("c", "product", "p2", 41)});
    EXPECT_EQ(projectionData("product", "p2"), "server-41@41/-");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM offline_metadata WHERE key = 'supplier-product-readback:m-sup'"), 0);
}

TEST_F(ExchangeStoreTest, ConsignmentRetryAuthorisationResetsOnlyOnce) {
    outbox({.id = "m-cons", .status = "conflict", .action = "consignment.movement_v1", .fingerprint = "fp-cons"});
    inspect().exec(
        "INSERT INTO offline_conflicts VALUES ('mutation:m-cons', 'm-cons', NULL, NULL, NULL, 'd', "
        "'unresolved', 1, 1)");
    const OfflineConsignmentRetryWrite retry{.requestId = "r-1", .mutationId = "m-cons", .fingerprint = "fp-cons"};
    apply({}, {}, {}, {retry});
    EXPECT_EQ(text("SELECT status || '/' || last_error_code FROM offline_outbox"),
              "pending/OFFLINE_MANAGER_RETRY_REQUESTED");
    EXPECT_EQ(text("SELECT status FROM offline_conflicts"), "retry_requested");

    apply({}, {{.mutationId = "m-cons", .status = OfflineMutationStatus::conflict}});
    apply({}, {}, {}, {retry});
    EXPECT_EQ(text("SELECT status FROM offline_outbox"), "conflict");
    apply({}, {}, {}, {{.requestId = "r-unknown", .mutationId = "gone", .fingerprint = "x"}});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM offline_metadata WHERE key LIKE 'consignment-recovery:%'"), 2);
}

TEST_F(ExchangeStoreTest, DueRowsComeInSequenceOrder) {
    outbox({.id = "late-seq", .sequence = 5, .createdAt = kNow - 500});
    outbox({.id = "early-seq", .sequence = 2, .createdAt = kNow - 10});
    outbox({.id = "retry-now", .sequence = 3, .status = "retry", .nextAttemptAt = kNow});
    outbox({.id = "retry-open", .sequence = 4, .status = "retry"});
    outbox({.id = "retry-later", .sequence = 6, .status = "retry", .nextAttemptAt = kNow + 1});
    outbox({.id = "sending", .sequence = 7, .status = "sending"});
    outbox({.id = "applied", .sequence = 8, .status = "applied"});
    outbox({.id = "conflict", .sequence = 9, .status = "conflict"});
    std::vector<std::string> ids;
    for (const auto& record : waitForResult(store.pendingMutations())) ids.push_back(record.mutationId);
    EXPECT_EQ(ids, (std::vector<std::string>{"early-seq", "retry-now", "retry-open", "late-seq"}));
    EXPECT_EQ(waitForResult(store.blockingMutationCount()), 7);
}

TEST_F(ExchangeStoreTest, ExpiryMovesOldWaitingRowsToReviewOnce) {
    EXPECT_EQ(waitForResult(store.quarantineExpiredMutations(offlineInstantFromSeconds(kNow))), 0);
    const std::int64_t cutoff = kNow - OfflineExchangeStore::kExpirySeconds;
    struct Case {
        const char* id;
        const char* status;
        std::int64_t happenedAt;
        const char* after;
    } cases[] = {
        {"exactly-14-days", "pending", cutoff, "pending"},
        {"one-second-older", "pending", cutoff - 1, "reviewRequired"},
        {"old-retry", "retry", cutoff - 100, "reviewRequired"},
        {"old-sending", "sending", cutoff - 100, "reviewRequired"},
        {"old-applied", "applied", cutoff - 100, "applied"},
        {"old-replayed", "replayed", cutoff - 100, "replayed"},
        {"old-resolved", "resolved", cutoff - 100, "resolved"},
        {"old-conflict", "conflict", cutoff - 100, "conflict"},
    };
    std::int64_t sequence = 0;
    for (const auto& c : cases)
        outbox({.id = c.id, .sequence = ++sequence, .status = c.status, .happenedAt = c.happenedAt});
    EXPECT_EQ(waitForResult(store.quarantineExpiredMutations(offlineInstantFromSeconds(kNow))), 3);
    EXPECT_EQ(waitForResult(store.quarantineExpiredMutations(offlineInstantFromSeconds(kNow))), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(text(std::string("SELECT status FROM offline_outbox WHERE mutation_id = '") + c.id + "'"), c.after);
    }
    EXPECT_EQ(text("SELECT last_error_code FROM offline_outbox WHERE mutation_id = 'old-retry'"),
              "OFFLINE_TIMESTAMP_TOO_OLD_LOCAL_RECOVERY_REQUIRED");
}

TEST_F(ExchangeStoreTest, IntegrityQuarantineTouchesOnlyWaitingRows) {
    outbox({.id = "waiting", .sequence = 1, .status = "retry", .nextAttemptAt = kNow + 50});
    outbox({.id = "in-conflict", .sequence = 2, .status = "conflict", .lastError = "SERVER"});
    EXPECT_EQ(waitForResult(store.quarantineMutationIntegrityFailure("waiting")), 1);
    EXPECT_EQ(waitForResult(store.quarantineMutationIntegrityFailure("in-conflict")), 0);
    EXPECT_EQ(text("SELECT status || '/' || last_error_code || '/' || IFNULL(next_attempt_at, '-') FROM offline_outbox "
                   "WHERE mutation_id = 'waiting'"),
              "reviewRequired/OFFLINE_PERSISTED_ENVELOPE_INTEGRITY_FAILED/-");
    EXPECT_EQ(text("SELECT status || '/' || last_error_code FROM offline_outbox WHERE mutation_id = 'in-conflict'"),
              "conflict/SERVER");
}

}  // namespace
}  // namespace norvek::offline
