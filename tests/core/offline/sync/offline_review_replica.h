#pragma once

#include "core/offline/offline_replica_fixture.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <optional>
#include <string>

namespace norvek::offline::testing {

// Outbox, conflict and projection rows written straight into a replica file.
struct ReviewOutboxRow {
    std::string id;
    std::int64_t sequence = 1;
    std::string status = "pending";
    std::string dependencies = "[]";
    std::optional<std::int64_t> baseVersion = 3;
    std::string aggregateId = "";  // "agg-<id>" when empty
    std::string fingerprint = std::string(64, 'a');
    std::optional<std::string> lastError = std::nullopt;
    std::optional<std::int64_t> nextAttemptAt = 500;
};

// The replica file is created by its first statement.
inline SQLite::Database opened(ReplicaFixture& f) {
    norvek::testing::waitForResult(f.database->metadataText("warm-up"));
    return f.inspect();
}

inline void insertOutbox(ReplicaFixture& f, const ReviewOutboxRow& o) {
    auto db = opened(f);
    SQLite::Statement s(db,
                        "INSERT INTO offline_outbox (mutation_id, sequence, domain, action, aggregate_type, "
                        "aggregate_id, base_version, happened_at, happened_at_microseconds, actor_employee_id, "
                        "dependency_ids_json, policy_refs_json, payload_version, encrypted_payload, fingerprint, "
                        "signature, signing_key_version, status, attempt_count, next_attempt_at, last_error_code, "
                        "created_at, updated_at) VALUES (?, ?, 'sales', 'cash.complete_v2', 'sale', ?, ?, "
                        "1767225600, NULL, NULL, ?, '[]', '1', '{}', ?, 'sig', 2, ?, 1, ?, ?, 100, 100)");
    s.bind(1, o.id);
    s.bind(2, o.sequence);
    s.bind(3, o.aggregateId.empty() ? "agg-" + o.id : o.aggregateId);
    if (o.baseVersion)
        s.bind(4, *o.baseVersion);
    else
        s.bind(4);
    s.bind(5, o.dependencies);
    s.bind(6, o.fingerprint);
    s.bind(7, o.status);
    if (o.nextAttemptAt)
        s.bind(8, *o.nextAttemptAt);
    else
        s.bind(8);
    if (o.lastError)
        s.bind(9, *o.lastError);
    else
        s.bind(9);
    s.exec();
}

inline void insertConflict(ReplicaFixture& f, const std::string& conflictId, const std::string& mutationId,
                           const std::string& entityId, const std::string& details, std::int64_t updatedAt,
                           const std::string& status = "unresolved") {
    auto db = opened(f);
    SQLite::Statement s(
        db,
        "INSERT INTO offline_conflicts (conflict_id, mutation_id, partition, entity_type, entity_id, "
        "encrypted_details, status, created_at, updated_at) VALUES (?, ?, 'sales', 'sale', ?, ?, ?, 1, ?)");
    s.bind(1, conflictId);
    s.bind(2, mutationId);
    s.bind(3, entityId);
    s.bind(4, details);
    s.bind(5, status);
    s.bind(6, updatedAt);
    s.exec();
}

inline void insertProjection(ReplicaFixture& f, const std::string& entityId, const std::string& data,
                             std::optional<std::string> pending, std::int64_t version = 4) {
    auto db = opened(f);
    SQLite::Statement s(db,
                        "INSERT INTO offline_projections (partition, entity_type, entity_id, version, encrypted_data, "
                        "tombstone, pending_mutation_id, updated_at) VALUES ('sales', 'sale', ?, ?, ?, 0, ?, 1)");
    s.bind(1, entityId);
    s.bind(2, version);
    s.bind(3, data);
    if (pending)
        s.bind(4, *pending);
    else
        s.bind(4);
    s.exec();
}

inline std::string textOf(ReplicaFixture& f, const std::string& sql) {
    auto db = f.inspect();
    SQLite::Statement s(db, sql);
    if (!s.executeStep()) return "<no row>";
    return s.getColumn(0).isNull() ? "<null>" : s.getColumn(0).getString();
}

}  // namespace norvek::offline::testing
