#include "core/offline/database/offline_rows.h"

#include <SQLiteCpp/Statement.h>

#include <tuple>

namespace norvek::offline {
namespace {

using Json = nlohmann::ordered_json;

// How a field type is stored: read from its column by name, bound into a statement, and shown
// in the row's JSON form (date-times as milliseconds of their whole seconds).
template <class T>
struct StoredAs;

template <>
struct StoredAs<std::string> {
    static std::string read(SQLite::Statement& row, const char* column) { return offlineText(row, column); }
    static OfflineSqlValue bind(const std::string& value) { return value; }
    static Json json(const std::string& value) { return value; }
};

template <>
struct StoredAs<std::int64_t> {
    static std::int64_t read(SQLite::Statement& row, const char* column) { return offlineInteger(row, column); }
    static OfflineSqlValue bind(std::int64_t value) { return value; }
    static Json json(std::int64_t value) { return value; }
};

template <>
struct StoredAs<bool> {
    static bool read(SQLite::Statement& row, const char* column) { return offlineInteger(row, column) != 0; }
    static OfflineSqlValue bind(bool value) { return std::int64_t{value ? 1 : 0}; }
    static Json json(bool value) { return value; }
};

template <>
struct StoredAs<OfflineInstant> {
    static OfflineInstant read(SQLite::Statement& row, const char* column) {
        return offlineInstantFromSeconds(offlineInteger(row, column));
    }
    static OfflineSqlValue bind(OfflineInstant value) { return offlineStoredSeconds(value); }
    static Json json(OfflineInstant value) { return offlineStoredSeconds(value) * 1000; }
};

template <class T>
struct StoredAs<std::optional<T>> {
    static std::optional<T> read(SQLite::Statement& row, const char* column) {
        if constexpr (std::is_same_v<T, std::string>) {
            return offlineOptionalText(row, column);
        } else if constexpr (std::is_same_v<T, OfflineInstant>) {
            const auto seconds = offlineOptionalInteger(row, column);
            return seconds ? std::optional<T>(offlineInstantFromSeconds(*seconds)) : std::nullopt;
        } else {
            return offlineOptionalInteger(row, column);
        }
    }
    static OfflineSqlValue bind(const std::optional<T>& value) {
        return value ? StoredAs<T>::bind(*value) : OfflineSqlValue{nullptr};
    }
    static Json json(const std::optional<T>& value) { return value ? StoredAs<T>::json(*value) : Json(); }
};

// One column: its name, the row's field with its JSON name, and the companion's member.
template <class Row, class Companion, class T>
struct Column {
    const char* name;
    const char* field;
    T Row::*value;
    std::optional<T> Companion::*given;
};

template <class Row, class Companion, class T>
constexpr Column<Row, Companion, T> column(const char* name, const char* field, T Row::*value,
                                           std::optional<T> Companion::*given) {
    return {name, field, value, given};
}

template <class Row, class Columns>
Row readRow(SQLite::Statement& statement, const Columns& columns) {
    Row row;
    std::apply(
        [&](const auto&... c) {
            ((row.*(c.value) = StoredAs<std::remove_cvref_t<decltype(row.*(c.value))>>::read(statement, c.name)), ...);
        },
        columns);
    return row;
}

template <class Row, class Columns>
Json jsonOf(const Row& row, const Columns& columns) {
    Json json = Json::object();
    std::apply(
        [&](const auto&... c) {
            ((json[c.field] = StoredAs<std::remove_cvref_t<decltype(row.*(c.value))>>::json(row.*(c.value))), ...);
        },
        columns);
    return json;
}

template <class Companion, class Columns>
OfflineColumnValues givenColumns(const Companion& companion, const Columns& columns) {
    OfflineColumnValues values;
    const auto give = [&](const auto& c) {
        const auto& member = companion.*(c.given);
        if (member) values.emplace_back(c.name, StoredAs<std::remove_cvref_t<decltype(*member)>>::bind(*member));
    };
    std::apply([&](const auto&... c) { (give(c), ...); }, columns);
    return values;
}

// The tables' columns, in table order.

using M = OfflineMetadataRow;
using MC = OfflineMetadataCompanion;
const auto kMetadataColumns =
    std::make_tuple(column("key", "key", &M::key, &MC::key),
                    column("integer_value", "integerValue", &M::integerValue, &MC::integerValue),
                    column("text_value", "textValue", &M::textValue, &MC::textValue));

using P = OfflineProjectionRow;
using PC = OfflineProjectionsCompanion;
const auto kProjectionColumns =
    std::make_tuple(column("partition", "partition", &P::partition, &PC::partition),
                    column("entity_type", "entityType", &P::entityType, &PC::entityType),
                    column("entity_id", "entityId", &P::entityId, &PC::entityId),
                    column("version", "version", &P::version, &PC::version),
                    column("encrypted_data", "encryptedData", &P::encryptedData, &PC::encryptedData),
                    column("tombstone", "tombstone", &P::tombstone, &PC::tombstone),
                    column("pending_mutation_id", "pendingMutationId", &P::pendingMutationId, &PC::pendingMutationId),
                    column("updated_at", "updatedAt", &P::updatedAt, &PC::updatedAt));

using O = OfflineOutboxRow;
using OC = OfflineOutboxCompanion;
const auto kOutboxColumns = std::make_tuple(
    column("mutation_id", "mutationId", &O::mutationId, &OC::mutationId),
    column("sequence", "sequence", &O::sequence, &OC::sequence), column("domain", "domain", &O::domain, &OC::domain),
    column("action", "action", &O::action, &OC::action),
    column("aggregate_type", "aggregateType", &O::aggregateType, &OC::aggregateType),
    column("aggregate_id", "aggregateId", &O::aggregateId, &OC::aggregateId),
    column("base_version", "baseVersion", &O::baseVersion, &OC::baseVersion),
    column("happened_at", "happenedAt", &O::happenedAt, &OC::happenedAt),
    column("happened_at_microseconds", "happenedAtMicroseconds", &O::happenedAtMicroseconds,
           &OC::happenedAtMicroseconds),
    column("actor_employee_id", "actorEmployeeId", &O::actorEmployeeId, &OC::actorEmployeeId),
    column("dependency_ids_json", "dependencyIdsJson", &O::dependencyIdsJson, &OC::dependencyIdsJson),
    column("policy_refs_json", "policyRefsJson", &O::policyRefsJson, &OC::policyRefsJson),
    column("payload_version", "payloadVersion", &O::payloadVersion, &OC::payloadVersion),
    column("encrypted_payload", "encryptedPayload", &O::encryptedPayload, &OC::encryptedPayload),
    column("fingerprint", "fingerprint", &O::fingerprint, &OC::fingerprint),
    column("signature", "signature", &O::signature, &OC::signature),
    column("signing_key_version", "signingKeyVersion", &O::signingKeyVersion, &OC::signingKeyVersion),
    column("status", "status", &O::status, &OC::status),
    column("attempt_count", "attemptCount", &O::attemptCount, &OC::attemptCount),
    column("next_attempt_at", "nextAttemptAt", &O::nextAttemptAt, &OC::nextAttemptAt),
    column("last_error_code", "lastErrorCode", &O::lastErrorCode, &OC::lastErrorCode),
    column("created_at", "createdAt", &O::createdAt, &OC::createdAt),
    column("updated_at", "updatedAt", &O::updatedAt, &OC::updatedAt));

using S = OfflineSyncCheckpointRow;
using SC = OfflineSyncCheckpointsCompanion;
const auto kCheckpointColumns = std::make_tuple(column("partition", "partition", &S::partition, &SC::partition),
                                                column("cursor", "cursor", &S::cursor, &SC::cursor),
                                                column("has_more", "hasMore", &S::hasMore, &SC::hasMore),
                                                column("updated_at", "updatedAt", &S::updatedAt, &SC::updatedAt));

using C = OfflineConflictRow;
using CC = OfflineConflictsCompanion;
const auto kConflictColumns =
    std::make_tuple(column("conflict_id", "conflictId", &C::conflictId, &CC::conflictId),
                    column("mutation_id", "mutationId", &C::mutationId, &CC::mutationId),
                    column("partition", "partition", &C::partition, &CC::partition),
                    column("entity_type", "entityType", &C::entityType, &CC::entityType),
                    column("entity_id", "entityId", &C::entityId, &CC::entityId),
                    column("encrypted_details", "encryptedDetails", &C::encryptedDetails, &CC::encryptedDetails),
                    column("status", "status", &C::status, &CC::status),
                    column("created_at", "createdAt", &C::createdAt, &CC::createdAt),
                    column("updated_at", "updatedAt", &C::updatedAt, &CC::updatedAt));

}  // namespace

OfflineMetadataRow OfflineMetadataRow::read(SQLite::Statement& row) { return readRow<M>(row, kMetadataColumns); }
Json OfflineMetadataRow::toJson() const { return jsonOf(*this, kMetadataColumns); }
OfflineColumnValues OfflineMetadataCompanion::columns() const { return givenColumns(*this, kMetadataColumns); }

OfflineProjectionRow OfflineProjectionRow::read(SQLite::Statement& row) { return readRow<P>(row, kProjectionColumns); }
Json OfflineProjectionRow::toJson() const { return jsonOf(*this, kProjectionColumns); }
OfflineColumnValues OfflineProjectionsCompanion::columns() const { return givenColumns(*this, kProjectionColumns); }

OfflineOutboxRow OfflineOutboxRow::read(SQLite::Statement& row) { return readRow<O>(row, kOutboxColumns); }
Json OfflineOutboxRow::toJson() const { return jsonOf(*this, kOutboxColumns); }
OfflineColumnValues OfflineOutboxCompanion::columns() const { return givenColumns(*this, kOutboxColumns); }

OfflineSyncCheckpointRow OfflineSyncCheckpointRow::read(SQLite::Statement& row) {
    return readRow<S>(row, kCheckpointColumns);
}
Json OfflineSyncCheckpointRow::toJson() const { return jsonOf(*this, kCheckpointColumns); }
OfflineColumnValues OfflineSyncCheckpointsCompanion::columns() const { return givenColumns(*this, kCheckpointColumns); }

OfflineConflictRow OfflineConflictRow::read(SQLite::Statement& row) { return readRow<C>(row, kConflictColumns); }
Json OfflineConflictRow::toJson() const { return jsonOf(*this, kConflictColumns); }
OfflineColumnValues OfflineConflictsCompanion::columns() const { return givenColumns(*this, kConflictColumns); }

}  // namespace norvek::offline
