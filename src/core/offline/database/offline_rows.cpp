#include "core/offline/database/offline_rows.h"

#include <SQLiteCpp/Statement.h>

namespace norvek::offline {
namespace {

OfflineSqlValue sqlOf(const std::string& v) { return v; }
OfflineSqlValue sqlOf(std::int64_t v) { return v; }
OfflineSqlValue sqlOf(bool v) { return std::int64_t{v ? 1 : 0}; }
OfflineSqlValue sqlOf(OfflineInstant v) { return offlineStoredSeconds(v); }
template <class T>
OfflineSqlValue sqlOf(const std::optional<T>& v) {
    return v ? sqlOf(*v) : OfflineSqlValue{nullptr};
}

template <class T>
void give(OfflineColumnValues& values, const char* column, const std::optional<T>& member) {
    if (member) values.emplace_back(column, sqlOf(*member));
}

std::int64_t millisOf(OfflineInstant v) { return offlineStoredSeconds(v) * 1000; }

}  // namespace

OfflineMetadataRow OfflineMetadataRow::read(SQLite::Statement& row) {
    OfflineMetadataRow r;
    r.key = offlineText(row, "key");
    r.integerValue = offlineOptionalInteger(row, "integer_value");
    r.textValue = offlineOptionalText(row, "text_value");
    return r;
}

nlohmann::ordered_json OfflineMetadataRow::toJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["key"] = key;
    json["integerValue"] = integerValue ? nlohmann::ordered_json(*integerValue) : nlohmann::ordered_json();
    json["textValue"] = textValue ? nlohmann::ordered_json(*textValue) : nlohmann::ordered_json();
    return json;
}

OfflineColumnValues OfflineMetadataCompanion::columns() const {
    OfflineColumnValues values;
    give(values, "key", key);
    give(values, "integer_value", integerValue);
    give(values, "text_value", textValue);
    return values;
}

OfflineProjectionRow OfflineProjectionRow::read(SQLite::Statement& row) {
    OfflineProjectionRow r;
    r.partition = offlineText(row, "partition");
    r.entityType = offlineText(row, "entity_type");
    r.entityId = offlineText(row, "entity_id");
    r.version = offlineInteger(row, "version");
    r.encryptedData = offlineText(row, "encrypted_data");
    r.tombstone = offlineInteger(row, "tombstone") != 0;
    r.pendingMutationId = offlineOptionalText(row, "pending_mutation_id");
    r.updatedAt = offlineInstantFromSeconds(offlineInteger(row, "updated_at"));
    return r;
}

nlohmann::ordered_json OfflineProjectionRow::toJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["partition"] = partition;
    json["entityType"] = entityType;
    json["entityId"] = entityId;
    json["version"] = version;
    json["encryptedData"] = encryptedData;
    json["tombstone"] = tombstone;
    json["pendingMutationId"] =
        pendingMutationId ? nlohmann::ordered_json(*pendingMutationId) : nlohmann::ordered_json();
    json["updatedAt"] = millisOf(updatedAt);
    return json;
}

OfflineColumnValues OfflineProjectionsCompanion::columns() const {
    OfflineColumnValues values;
    give(values, "partition", partition);
    give(values, "entity_type", entityType);
    give(values, "entity_id", entityId);
    give(values, "version", version);
    give(values, "encrypted_data", encryptedData);
    give(values, "tombstone", tombstone);
    give(values, "pending_mutation_id", pendingMutationId);
    give(values, "updated_at", updatedAt);
    return values;
}

OfflineOutboxRow OfflineOutboxRow::read(SQLite::Statement& row) {
    OfflineOutboxRow r;
    r.mutationId = offlineText(row, "mutation_id");
    r.sequence = offlineInteger(row, "sequence");
    r.domain = offlineText(row, "domain");
    r.action = offlineText(row, "action");
    r.aggregateType = offlineText(row, "aggregate_type");
    r.aggregateId = offlineText(row, "aggregate_id");
    r.baseVersion = offlineOptionalInteger(row, "base_version");
    r.happenedAt = offlineInstantFromSeconds(offlineInteger(row, "happened_at"));
    r.happenedAtMicroseconds = offlineOptionalInteger(row, "happened_at_microseconds");
    r.actorEmployeeId = offlineOptionalText(row, "actor_employee_id");
    r.dependencyIdsJson = offlineText(row, "dependency_ids_json");
    r.policyRefsJson = offlineText(row, "policy_refs_json");
    r.payloadVersion = offlineText(row, "payload_version");
    r.encryptedPayload = offlineText(row, "encrypted_payload");
    r.fingerprint = offlineText(row, "fingerprint");
    r.signature = offlineText(row, "signature");
    r.signingKeyVersion = offlineInteger(row, "signing_key_version");
    r.status = offlineText(row, "status");
    r.attemptCount = offlineInteger(row, "attempt_count");
    if (const auto v = offlineOptionalInteger(row, "next_attempt_at")) r.nextAttemptAt = offlineInstantFromSeconds(*v);
    r.lastErrorCode = offlineOptionalText(row, "last_error_code");
    r.createdAt = offlineInstantFromSeconds(offlineInteger(row, "created_at"));
    r.updatedAt = offlineInstantFromSeconds(offlineInteger(row, "updated_at"));
    return r;
}

nlohmann::ordered_json OfflineOutboxRow::toJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["mutationId"] = mutationId;
    json["sequence"] = sequence;
    json["domain"] = domain;
    json["action"] = action;
    json["aggregateType"] = aggregateType;
    json["aggregateId"] = aggregateId;
    json["baseVersion"] = baseVersion ? nlohmann::ordered_json(*baseVersion) : nlohmann::ordered_json();
    json["happenedAt"] = millisOf(happenedAt);
    json["happenedAtMicroseconds"] =
        happenedAtMicroseconds ? nlohmann::ordered_json(*happenedAtMicroseconds) : nlohmann::ordered_json();
    json["actorEmployeeId"] = actorEmployeeId ? nlohmann::ordered_json(*actorEmployeeId) : nlohmann::ordered_json();
    json["dependencyIdsJson"] = dependencyIdsJson;
    json["policyRefsJson"] = policyRefsJson;
    json["payloadVersion"] = payloadVersion;
    json["encryptedPayload"] = encryptedPayload;
    json["fingerprint"] = fingerprint;
    json["signature"] = signature;
    json["signingKeyVersion"] = signingKeyVersion;
    json["status"] = status;
    json["attemptCount"] = attemptCount;
    json["nextAttemptAt"] = nextAttemptAt ? nlohmann::ordered_json(millisOf(*nextAttemptAt)) : nlohmann::ordered_json();
    json["lastErrorCode"] = lastErrorCode ? nlohmann::ordered_json(*lastErrorCode) : nlohmann::ordered_json();
    json["createdAt"] = millisOf(createdAt);
    json["updatedAt"] = millisOf(updatedAt);
    return json;
}

OfflineColumnValues OfflineOutboxCompanion::columns() const {
    OfflineColumnValues values;
    give(values, "mutation_id", mutationId);
    give(values, "sequence", sequence);
    give(values, "domain", domain);
    give(values, "action", action);
    give(values, "aggregate_type", aggregateType);
    give(values, "aggregate_id", aggregateId);
    give(values, "base_version", baseVersion);
    give(values, "happened_at", happenedAt);
    give(values, "happened_at_microseconds", happenedAtMicroseconds);
    give(values, "actor_employee_id", actorEmployeeId);
    give(values, "dependency_ids_json", dependencyIdsJson);
    give(values, "policy_refs_json", policyRefsJson);
    give(values, "payload_version", payloadVersion);
    give(values, "encrypted_payload", encryptedPayload);
    give(values, "fingerprint", fingerprint);
    give(values, "signature", signature);
    give(values, "signing_key_version", signingKeyVersion);
    give(values, "status", status);
    give(values, "attempt_count", attemptCount);
    give(values, "next_attempt_at", nextAttemptAt);
    give(values, "last_error_code", lastErrorCode);
    give(values, "created_at", createdAt);
    give(values, "updated_at", updatedAt);
    return values;
}

OfflineSyncCheckpointRow OfflineSyncCheckpointRow::read(SQLite::Statement& row) {
    OfflineSyncCheckpointRow r;
    r.partition = offlineText(row, "partition");
    r.cursor = offlineText(row, "cursor");
    r.hasMore = offlineInteger(row, "has_more") != 0;
    r.updatedAt = offlineInstantFromSeconds(offlineInteger(row, "updated_at"));
    return r;
}

nlohmann::ordered_json OfflineSyncCheckpointRow::toJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["partition"] = partition;
    json["cursor"] = cursor;
    json["hasMore"] = hasMore;
    json["updatedAt"] = millisOf(updatedAt);
    return json;
}

OfflineColumnValues OfflineSyncCheckpointsCompanion::columns() const {
    OfflineColumnValues values;
    give(values, "partition", partition);
    give(values, "cursor", cursor);
    give(values, "has_more", hasMore);
    give(values, "updated_at", updatedAt);
    return values;
}

OfflineConflictRow OfflineConflictRow::read(SQLite::Statement& row) {
    OfflineConflictRow r;
    r.conflictId = offlineText(row, "conflict_id");
    r.mutationId = offlineOptionalText(row, "mutation_id");
    r.partition = offlineOptionalText(row, "partition");
    r.entityType = offlineOptionalText(row, "entity_type");
    r.entityId = offlineOptionalText(row, "entity_id");
    r.encryptedDetails = offlineText(row, "encrypted_details");
    r.status = offlineText(row, "status");
    r.createdAt = offlineInstantFromSeconds(offlineInteger(row, "created_at"));
    r.updatedAt = offlineInstantFromSeconds(offlineInteger(row, "updated_at"));
    return r;
}

nlohmann::ordered_json OfflineConflictRow::toJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["conflictId"] = conflictId;
    json["mutationId"] = mutationId ? nlohmann::ordered_json(*mutationId) : nlohmann::ordered_json();
    json["partition"] = partition ? nlohmann::ordered_json(*partition) : nlohmann::ordered_json();
    json["entityType"] = entityType ? nlohmann::ordered_json(*entityType) : nlohmann::ordered_json();
    json["entityId"] = entityId ? nlohmann::ordered_json(*entityId) : nlohmann::ordered_json();
    json["encryptedDetails"] = encryptedDetails;
    json["status"] = status;
    json["createdAt"] = millisOf(createdAt);
    json["updatedAt"] = millisOf(updatedAt);
    return json;
}

OfflineColumnValues OfflineConflictsCompanion::columns() const {
    OfflineColumnValues values;
    give(values, "conflict_id", conflictId);
    give(values, "mutation_id", mutationId);
    give(values, "partition", partition);
    give(values, "entity_type", entityType);
    give(values, "entity_id", entityId);
    give(values, "encrypted_details", encryptedDetails);
    give(values, "status", status);
    give(values, "created_at", createdAt);
    give(values, "updated_at", updatedAt);
    return values;
}

}  // namespace norvek::offline
