#pragma once

#include "core/offline/database/offline_schema.h"
#include "core/offline/database/offline_sql_value.h"
#include "core/offline/domain/offline_instant.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// Typed rows and insert-or-update records of the five replica tables. A row has one field per
// column in table order; nullable columns are optional. Date-times hold whole seconds. A
// companion gives some columns: an absent member is left out of the statement, so an update
// or upsert writes only the given columns (for a nullable column, a given nullopt writes null).
namespace norvek::offline {

template <class T>
using OfflineGiven = std::optional<T>;  // not-null column: given or absent
template <class T>
using OfflineGivenNullable = std::optional<std::optional<T>>;  // nullable column

struct OfflineMetadataRow {
    std::string key;
    std::optional<std::int64_t> integerValue;
    std::optional<std::string> textValue;

    static const OfflineTableSchema& schema() { return offlineMetadataSchema(); }
    static OfflineMetadataRow read(SQLite::Statement& row);
    nlohmann::ordered_json toJson() const;
    bool operator==(const OfflineMetadataRow&) const = default;
};

struct OfflineMetadataCompanion {
    OfflineGiven<std::string> key;
    OfflineGivenNullable<std::int64_t> integerValue;
    OfflineGivenNullable<std::string> textValue;

    OfflineColumnValues columns() const;
};

struct OfflineProjectionRow {
    std::string partition;
    std::string entityType;
    std::string entityId;
    std::int64_t version = 0;
    std::string encryptedData;
    bool tombstone = false;
    std::optional<std::string> pendingMutationId;
    OfflineInstant updatedAt;

    static const OfflineTableSchema& schema() { return offlineProjectionsSchema(); }
    static OfflineProjectionRow read(SQLite::Statement& row);
    nlohmann::ordered_json toJson() const;
    bool operator==(const OfflineProjectionRow&) const = default;
};

struct OfflineProjectionsCompanion {
    OfflineGiven<std::string> partition;
    OfflineGiven<std::string> entityType;
    OfflineGiven<std::string> entityId;
    OfflineGiven<std::int64_t> version;
    OfflineGiven<std::string> encryptedData;
    OfflineGiven<bool> tombstone;
    OfflineGivenNullable<std::string> pendingMutationId;
    OfflineGiven<OfflineInstant> updatedAt;

    OfflineColumnValues columns() const;
};

struct OfflineOutboxRow {
    std::string mutationId;
    std::int64_t sequence = 0;
    std::string domain;
    std::string action;
    std::string aggregateType;
    std::string aggregateId;
    std::optional<std::int64_t> baseVersion;
    OfflineInstant happenedAt;
    std::optional<std::int64_t> happenedAtMicroseconds;
    std::optional<std::string> actorEmployeeId;
    std::string dependencyIdsJson;
    std::string policyRefsJson;
    std::string payloadVersion;
    std::string encryptedPayload;
    std::string fingerprint;
    std::string signature;
    std::int64_t signingKeyVersion = 1;
    std::string status;
    std::int64_t attemptCount = 0;
    std::optional<OfflineInstant> nextAttemptAt;
    std::optional<std::string> lastErrorCode;
    OfflineInstant createdAt;
    OfflineInstant updatedAt;

    static const OfflineTableSchema& schema() { return offlineOutboxSchema(); }
    static OfflineOutboxRow read(SQLite::Statement& row);
    nlohmann::ordered_json toJson() const;
    bool operator==(const OfflineOutboxRow&) const = default;
};

struct OfflineOutboxCompanion {
    OfflineGiven<std::string> mutationId;
    OfflineGiven<std::int64_t> sequence;
    OfflineGiven<std::string> domain;
    OfflineGiven<std::string> action;
    OfflineGiven<std::string> aggregateType;
    OfflineGiven<std::string> aggregateId;
    OfflineGivenNullable<std::int64_t> baseVersion;
    OfflineGiven<OfflineInstant> happenedAt;
    OfflineGivenNullable<std::int64_t> happenedAtMicroseconds;
    OfflineGivenNullable<std::string> actorEmployeeId;
    OfflineGiven<std::string> dependencyIdsJson;
    OfflineGiven<std::string> policyRefsJson;
    OfflineGiven<std::string> payloadVersion;
    OfflineGiven<std::string> encryptedPayload;
    OfflineGiven<std::string> fingerprint;
    OfflineGiven<std::string> signature;
    OfflineGiven<std::int64_t> signingKeyVersion;
    OfflineGiven<std::string> status;
    OfflineGiven<std::int64_t> attemptCount;
    OfflineGivenNullable<OfflineInstant> nextAttemptAt;
    OfflineGivenNullable<std::string> lastErrorCode;
    OfflineGiven<OfflineInstant> createdAt;
    OfflineGiven<OfflineInstant> updatedAt;

    OfflineColumnValues columns() const;
};

struct OfflineSyncCheckpointRow {
    std::string partition;
    std::string cursor;
    bool hasMore = false;
    OfflineInstant updatedAt;

    static const OfflineTableSchema& schema() { return offlineSyncCheckpointsSchema(); }
    static OfflineSyncCheckpointRow read(SQLite::Statement& row);
    nlohmann::ordered_json toJson() const;
    bool operator==(const OfflineSyncCheckpointRow&) const = default;
};

struct OfflineSyncCheckpointsCompanion {
    OfflineGiven<std::string> partition;
    OfflineGiven<std::string> cursor;
    OfflineGiven<bool> hasMore;
    OfflineGiven<OfflineInstant> updatedAt;

    OfflineColumnValues columns() const;
};

struct OfflineConflictRow {
    std::string conflictId;
    std::optional<std::string> mutationId;
    std::optional<std::string> partition;
    std::optional<std::string> entityType;
    std::optional<std::string> entityId;
    std::string encryptedDetails;
    std::string status;
    OfflineInstant createdAt;
    OfflineInstant updatedAt;

    static const OfflineTableSchema& schema() { return offlineConflictsSchema(); }
    static OfflineConflictRow read(SQLite::Statement& row);
    nlohmann::ordered_json toJson() const;
    bool operator==(const OfflineConflictRow&) const = default;
};

struct OfflineConflictsCompanion {
    OfflineGiven<std::string> conflictId;
    OfflineGivenNullable<std::string> mutationId;
    OfflineGivenNullable<std::string> partition;
    OfflineGivenNullable<std::string> entityType;
    OfflineGivenNullable<std::string> entityId;
    OfflineGiven<std::string> encryptedDetails;
    OfflineGiven<std::string> status;
    OfflineGiven<OfflineInstant> createdAt;
    OfflineGiven<OfflineInstant> updatedAt;

    OfflineColumnValues columns() const;
};

}  // namespace norvek::offline
