#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace SQLite {
class Database;
}

namespace norvek::offline {

// One column as the creation statement declares it.
struct OfflineColumn {
    std::string_view name;
    std::string_view sqlType;  // "TEXT" or "INTEGER"
    bool nullable = false;
    std::string_view defaultLiteral = {};  // "0", "1" or empty
    std::string_view constraint = {};      // CHECK (...) or UNIQUE, or empty

    // "\"name\" TYPE NOT NULL DEFAULT 0 CHECK (...)"
    std::string definition() const;
};

struct OfflineTableSchema {
    std::string_view name;
    std::vector<OfflineColumn> columns;  // in table order
    std::vector<std::string_view> key;   // primary key columns in key order

    // CREATE TABLE IF NOT EXISTS "name" (columns, PRIMARY KEY (...));
    std::string createStatement() const;
    const OfflineColumn& column(std::string_view name) const;
    bool isKey(std::string_view column) const;
};

inline constexpr int kOfflineSchemaVersion = 3;

const OfflineTableSchema& offlineMetadataSchema();
const OfflineTableSchema& offlineProjectionsSchema();
const OfflineTableSchema& offlineOutboxSchema();
const OfflineTableSchema& offlineSyncCheckpointsSchema();
const OfflineTableSchema& offlineConflictsSchema();

// Brings the file to the current schema in one transaction: creates every table in a file
// without a schema, or runs the upgrade steps from the stored version. A file written by a
// newer schema is refused with OfflineDatabaseException and left untouched.
void migrateOfflineSchema(SQLite::Database& database);

// The set-up of every replica connection: a file of a newer schema is refused before anything
// is written to it; then WAL, synchronous FULL, foreign keys on, and the migration.
void setUpOfflineConnection(SQLite::Database& database);

}  // namespace norvek::offline
