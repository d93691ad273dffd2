#include "core/offline/sync/offline_review_store.h"

#include "core/offline/database/offline_mutation_decoding.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace norvek::offline {
namespace {

// "?, ?, ?" for `count` values.
std::string placeholders(std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += i == 0 ? "?" : ", ?";
    return out;
}

std::vector<OfflineSqlValue> values(const std::vector<std::string>& ids) {
    std::vector<OfflineSqlValue> out;
    for (const auto& id : ids) out.emplace_back(id);
    return out;
}

struct Origin {
    std::optional<std::int64_t> baseVersion;
    std::string aggregateId;
};

using EntityKey = std::tuple<std::string, std::string, std::string>;

std::optional<std::string> optionalText(SQLite::Statement& statement, int column) {
    if (statement.getColumn(column).isNull()) return std::nullopt;
    return statement.getColumn(column).getString();
}

// The base version and aggregate of each mutation, to tell the rows it created offline.
std::map<std::string, Origin> originsOf(SQLite::Database& db, const std::vector<std::string>& ids,
                                        const std::string& in) {
    std::map<std::string, Origin> origins;
    SQLite::Statement read(db,
                           "SELECT \"mutation_id\", \"base_version\", \"aggregate_id\" FROM \"offline_outbox\" "
                           "WHERE \"mutation_id\" IN " +
                               in);
    bindOfflineValues(read, values(ids));
    while (read.executeStep()) {
        Origin origin;
        if (!read.getColumn(1).isNull()) origin.baseVersion = read.getColumn(1).getInt64();
        origin.aggregateId = read.getColumn(2).getString();
        origins[read.getColumn(0).getString()] = std::move(origin);
    }
    return origins;
}

// Runs `sql`, whose first parameter is the time and the rest the ids.
void updateAt(SQLite::Database& db, const std::string& sql, std::int64_t now, const std::vector<std::string>& ids) {
    SQLite::Statement update(db, sql);
    update.bind(1, now);
    bindOfflineValues(update, values(ids), 2);
    update.exec();
}

// The server's versions of pinned entities from the unresolved change conflicts, oldest first
// so the newest wins.
std::map<EntityKey, std::string> serverVersionsOf(SQLite::Database& db, const std::vector<std::string>& ids,
                                                  const std::string& in) {
    std::map<EntityKey, std::string> serverVersions;
    SQLite::Statement read(db,
                           "SELECT \"partition\", \"entity_type\", \"entity_id\", \"encrypted_details\" FROM "
                           "\"offline_conflicts\" WHERE \"mutation_id\" IN " +
                               in +
                               " AND \"conflict_id\" LIKE 'change:%' AND \"status\" <> 'resolved' "
                               "ORDER BY \"updated_at\" ASC");
    bindOfflineValues(read, values(ids));
    while (read.executeStep()) {
        EntityKey key{optionalText(read, 0).value_or(""), optionalText(read, 1).value_or(""),
                      optionalText(read, 2).value_or("")};
        serverVersions[key] = read.getColumn(3).getString();
    }
    return serverVersions;
}

struct PinnedRow {
    EntityKey key;
    std::string pendingMutationId;
};

std::vector<PinnedRow> rowsPinnedBy(SQLite::Database& db, const std::vector<std::string>& ids, const std::string& in) {
    std::vector<PinnedRow> pinned;
    SQLite::Statement read(db,
                           "SELECT \"partition\", \"entity_type\", \"entity_id\", \"pending_mutation_id\" FROM "
                           "\"offline_projections\" WHERE \"pending_mutation_id\" IN " +
                               in);
    bindOfflineValues(read, values(ids));
    while (read.executeStep()) {
        pinned.push_back({{read.getColumn(0).getString(), read.getColumn(1).getString(), read.getColumn(2).getString()},
                          read.getColumn(3).getString()});
    }
    return pinned;
}

// A row the mutation created offline goes when the server has no version of it; any other row
// takes the server's version when there is one, and loses its pin and version either way.
void settlePinnedRow(SQLite::Database& db, const PinnedRow& row, const std::map<std::string, Origin>& origins,
                     const std::map<EntityKey, std::string>& serverVersions, std::int64_t now) {
    const auto& [partition, entityType, entityId] = row.key;
    const auto server = serverVersions.find(row.key);
    const auto origin = origins.find(row.pendingMutationId);
    const bool createdOffline =
        origin != origins.end() && !origin->second.baseVersion && origin->second.aggregateId == entityId;
    if (server == serverVersions.end() && createdOffline) {
        SQLite::Statement remove(db,
                                 "DELETE FROM \"offline_projections\" WHERE \"partition\" = ? AND "
                                 "\"entity_type\" = ? AND \"entity_id\" = ?");
        bindOfflineValues(remove, {partition, entityType, entityId});
        remove.exec();
        return;
    }
    if (server != serverVersions.end()) {
        SQLite::Statement update(db,
                                 "UPDATE \"offline_projections\" SET \"version\" = 0, \"encrypted_data\" = ?, "
                                 "\"pending_mutation_id\" = NULL, \"updated_at\" = ? WHERE \"partition\" = ? "
                                 "AND \"entity_type\" = ? AND \"entity_id\" = ?");
        bindOfflineValues(update, {server->second, now, partition, entityType, entityId});
        update.exec();
    } else {
        SQLite::Statement update(db,
                                 "UPDATE \"offline_projections\" SET \"version\" = 0, "
                                 "\"pending_mutation_id\" = NULL, \"updated_at\" = ? WHERE \"partition\" = ? "
                                 "AND \"entity_type\" = ? AND \"entity_id\" = ?");
        bindOfflineValues(update, {now, partition, entityType, entityId});
        update.exec();
    }
}

void resolve(SQLite::Database& db, const std::vector<std::string>& ids, std::int64_t now) {
    const std::string in = "(" + placeholders(ids.size()) + ")";
    const auto origins = originsOf(db, ids, in);
    updateAt(db,
             "UPDATE \"offline_outbox\" SET \"status\" = 'resolved', \"next_attempt_at\" = NULL, "
             "\"updated_at\" = ? WHERE \"mutation_id\" IN " +
                 in + " AND \"status\" NOT IN ('applied', 'replayed')",
             now, ids);
    const auto serverVersions = serverVersionsOf(db, ids, in);  // before their conflicts are resolved
    updateAt(db,
             "UPDATE \"offline_conflicts\" SET \"status\" = 'resolved', \"updated_at\" = ? "
             "WHERE \"mutation_id\" IN " +
                 in + " AND \"status\" <> 'resolved'",
             now, ids);
    for (const auto& row : rowsPinnedBy(db, ids, in)) settlePinnedRow(db, row, origins, serverVersions, now);
}

}  // namespace

QCoro::Task<std::optional<std::vector<OfflineMutationRecord>>> OfflineReviewStore::reviewResolutionSet(
    std::string mutationId, OfflineTransaction transaction) {
    OfflineWhere where{.sql = "\"status\" IN ('pending', 'sending', 'retry', 'conflict', 'reviewRequired', 'rejected')",
                       .params = {},
                       .orderBy = "\"sequence\" ASC"};
    auto reading = database_->offlineOutbox().select(std::move(where), std::move(transaction));
    const auto rows = co_await std::move(reading);
    std::vector<OfflineMutationRecord> records;
    records.reserve(rows.size());
    for (const auto& row : rows) records.push_back(offlineMutationRecordOf(row));

    const auto selected = std::find_if(records.begin(), records.end(),
                                       [&](const OfflineMutationRecord& r) { return r.mutationId == mutationId; });
    if (selected == records.end()) co_return std::nullopt;
    if (selected->status != OfflineMutationStatus::conflict &&
        selected->status != OfflineMutationStatus::reviewRequired &&
        selected->status != OfflineMutationStatus::rejected) {
        co_return std::nullopt;
    }
    std::set<std::string> set{mutationId};
    for (bool added = true; added;) {
        added = false;
        for (const auto& record : records) {
            if (set.count(record.mutationId)) continue;
            for (const auto& dependency : record.dependencyIds) {
                if (set.count(dependency)) {
                    set.insert(record.mutationId);
                    added = true;
                    break;
                }
            }
        }
    }
    std::vector<OfflineMutationRecord> members;
    for (const auto& record : records) {
        if (!set.count(record.mutationId)) continue;
        if (record.status == OfflineMutationStatus::sending) co_return std::nullopt;
        members.push_back(record);
    }
    co_return members;
}

QCoro::Task<void> OfflineReviewStore::resolveMutationsForReview(std::set<std::string> mutationIds,
                                                                OfflineTransaction transaction) {
    if (mutationIds.empty()) co_return;
    const std::int64_t now = offlineStoredSeconds(offlineInstantOf(database_->clock().now()));
    auto work = [ids = std::vector<std::string>(mutationIds.begin(), mutationIds.end()), now](SQLite::Database& db) {
        resolve(db, ids, now);
    };
    auto resolving = database_->runAtomic(std::move(work), std::move(transaction));
    co_await std::move(resolving);
}

}  // namespace norvek::offline
