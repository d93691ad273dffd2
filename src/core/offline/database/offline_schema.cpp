#include "core/offline/database/offline_schema.h"

#include "core/offline/database/offline_database_exception.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include <stdexcept>

namespace norvek::offline {

std::string OfflineColumn::definition() const {
    std::string text = "\"" + std::string(name) + "\" " + std::string(sqlType) + (nullable ? " NULL" : " NOT NULL");
    if (!defaultLiteral.empty()) text += " DEFAULT " + std::string(defaultLiteral);
    if (!constraint.empty()) text += " " + std::string(constraint);
    return text;
}

std::string OfflineTableSchema::createStatement() const {
    std::string text = "CREATE TABLE IF NOT EXISTS \"" + std::string(name) + "\" (";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i) text += ", ";
        text += columns[i].definition();
    }
    text += ", PRIMARY KEY (";
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (i) text += ", ";
        text += "\"" + std::string(key[i]) + "\"";
    }
    return text + "));";
}

const OfflineColumn& OfflineTableSchema::column(std::string_view wanted) const {
    for (const auto& c : columns) {
        if (c.name == wanted) return c;
    }
    throw std::invalid_argument("Unknown offline column: " + std::string(wanted));
}

bool OfflineTableSchema::isKey(std::string_view column) const {
    for (const auto k : key) {
        if (k == column) return true;
    }
    return false;
}

const OfflineTableSchema& offlineMetadataSchema() {
    static const OfflineTableSchema schema{
        "offline_metadata",
        {{"key", "TEXT"}, {"integer_value", "INTEGER", true}, {"text_value", "TEXT", true}},
        {"key"}};
    return schema;
}

const OfflineTableSchema& offlineProjectionsSchema() {
    static const OfflineTableSchema schema{"offline_projections",
                                           {{"partition", "TEXT"},
                                            {"entity_type", "TEXT"},
                                            {"entity_id", "TEXT"},
                                            {"version", "INTEGER"},
                                            {"encrypted_data", "TEXT"},
                                            {"tombstone", "INTEGER", false, "0", "CHECK (\"tombstone\" IN (0, 1))"},
                                            {"pending_mutation_id", "TEXT", true},
                                            {"updated_at", "INTEGER"}},
                                           {"partition", "entity_type", "entity_id"}};
    return schema;
}

const OfflineTableSchema& offlineOutboxSchema() {
    static const OfflineTableSchema schema{"offline_outbox",
                                           {{"mutation_id", "TEXT"},
                                            {"sequence", "INTEGER", false, {}, "UNIQUE"},
                                            {"domain", "TEXT"},
                                            {"action", "TEXT"},
                                            {"aggregate_type", "TEXT"},
                                            {"aggregate_id", "TEXT"},
                                            {"base_version", "INTEGER", true},
                                            {"happened_at", "INTEGER"},
                                            {"happened_at_microseconds", "INTEGER", true},
                                            {"actor_employee_id", "TEXT", true},
                                            {"dependency_ids_json", "TEXT"},
                                            {"policy_refs_json", "TEXT"},
                                            {"payload_version", "TEXT"},
                                            {"encrypted_payload", "TEXT"},
                                            {"fingerprint", "TEXT"},
                                            {"signature", "TEXT"},
                                            {"signing_key_version", "INTEGER", false, "1"},
                                            {"status", "TEXT"},
                                            {"attempt_count", "INTEGER", false, "0"},
                                            {"next_attempt_at", "INTEGER", true},
                                            {"last_error_code", "TEXT", true},
                                            {"created_at", "INTEGER"},
                                            {"updated_at", "INTEGER"}},
                                           {"mutation_id"}};
    return schema;
}

const OfflineTableSchema& offlineSyncCheckpointsSchema() {
    static const OfflineTableSchema schema{"offline_sync_checkpoints",
                                           {{"partition", "TEXT"},
                                            {"cursor", "TEXT"},
                                            {"has_more", "INTEGER", false, "0", "CHECK (\"has_more\" IN (0, 1))"},
                                            {"updated_at", "INTEGER"}},
                                           {"partition"}};
    return schema;
}

const OfflineTableSchema& offlineConflictsSchema() {
    static const OfflineTableSchema schema{"offline_conflicts",
                                           {{"conflict_id", "TEXT"},
                                            {"mutation_id", "TEXT", true},
                                            {"partition", "TEXT", true},
                                            {"entity_type", "TEXT", true},
                                            {"entity_id", "TEXT", true},
                                            {"encrypted_details", "TEXT"},
                                            {"status", "TEXT"},
                                            {"created_at", "INTEGER"},
                                            {"updated_at", "INTEGER"}},
                                           {"conflict_id"}};
    return schema;
}

namespace {

std::string addColumn(const OfflineTableSchema& table, std::string_view column) {
    return "ALTER TABLE \"" + std::string(table.name) + "\" ADD COLUMN " + table.column(column).definition() + ";";
}

// Relabelling a newer file would let this build write rows the newer schema does not expect;
// refuse and leave the file as it is.
void refuseNewerSchema(int stored) {
    if (stored <= kOfflineSchemaVersion && stored >= 0) return;
    throw OfflineDatabaseException(
        "This offline replica was written by a newer version of Norvek POS (schema version " + std::to_string(stored) +
        ") and cannot be opened by this version.");
}

// The stored version, read while the connection may not write: WAL mode and the other set-up
// statements rewrite the file's header, which a refused file must keep.
int storedVersionWithoutWriting(SQLite::Database& database) {
    database.exec("PRAGMA query_only=ON");
    const int stored = database.execAndGet("PRAGMA user_version").getInt();
    database.exec("PRAGMA query_only=OFF");
    return stored;
}

}  // namespace

void migrateOfflineSchema(SQLite::Database& database) {
    const int stored = database.execAndGet("PRAGMA user_version").getInt();
    if (stored == kOfflineSchemaVersion) return;
    refuseNewerSchema(stored);
    SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
    if (stored == 0) {
        for (const auto* table : {&offlineMetadataSchema(), &offlineProjectionsSchema(), &offlineOutboxSchema(),
                                  &offlineSyncCheckpointsSchema(), &offlineConflictsSchema()}) {
            database.exec(table->createStatement());
        }
    } else {
        if (stored < 2) {
            database.exec(addColumn(offlineOutboxSchema(), "signing_key_version"));
            database.exec(offlineSyncCheckpointsSchema().createStatement());
            database.exec(offlineConflictsSchema().createStatement());
        }
        if (stored < 3) database.exec(addColumn(offlineOutboxSchema(), "happened_at_microseconds"));
    }
    database.exec("PRAGMA user_version = " + std::to_string(kOfflineSchemaVersion));
    transaction.commit();
}

void setUpOfflineConnection(SQLite::Database& database) {
    refuseNewerSchema(storedVersionWithoutWriting(database));
    database.exec("PRAGMA journal_mode=WAL");
    database.exec("PRAGMA synchronous=FULL");
    database.exec("PRAGMA foreign_keys=ON");
    migrateOfflineSchema(database);
}

}  // namespace norvek::offline
