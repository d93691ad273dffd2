#include "core/offline/database/offline_table.h"

#include <unordered_map>

namespace norvek::offline {
namespace {

std::string sqlName(std::string_view name) { return "\"" + std::string(name) + "\""; }

void checkColumns(const OfflineTableSchema& table, const OfflineColumnValues& columns) {
    if (columns.empty()) throw std::invalid_argument("An offline row write needs at least one column.");
    for (const auto& [name, value] : columns) table.column(name);  // throws for a name the table lacks
}

std::vector<OfflineSqlValue> valuesOf(const OfflineColumnValues& columns) {
    std::vector<OfflineSqlValue> values;
    values.reserve(columns.size());
    for (const auto& [name, value] : columns) values.push_back(value);
    return values;
}

std::string filter(const OfflineWhere& where) {
    std::string text;
    if (!where.sql.empty()) text += " WHERE " + where.sql;
    if (!where.orderBy.empty()) text += " ORDER BY " + where.orderBy;
    if (where.limit) text += " LIMIT " + std::to_string(*where.limit);
    return text;
}

}  // namespace

std::string offlineSelectSql(const OfflineTableSchema& table, const OfflineWhere& where) {
    return "SELECT * FROM " + sqlName(table.name) + filter(where);
}

std::string offlineInsertSql(const OfflineTableSchema& table, const OfflineColumnValues& columns, bool upsert) {
    checkColumns(table, columns);
    std::string names;
    std::string marks;
    std::string updates;
    for (const auto& [name, value] : columns) {
        if (!names.empty()) {
            names += ", ";
            marks += ", ";
        }
        names += sqlName(name);
        marks += "?";
        if (!table.isKey(name)) {
            if (!updates.empty()) updates += ", ";
            updates += sqlName(name) + " = \"excluded\"." + sqlName(name);
        }
    }
    std::string sql = "INSERT INTO " + sqlName(table.name) + " (" + names + ") VALUES (" + marks + ")";
    if (upsert) {
        std::string key;
        for (const auto k : table.key) key += (key.empty() ? "" : ", ") + sqlName(k);
        sql += " ON CONFLICT (" + key + ") DO " + (updates.empty() ? std::string("NOTHING") : "UPDATE SET " + updates);
    }
    return sql;
}

namespace {

// The statement text for a table and column list, built once per thread: a commit writes the
// same few shapes again and again. Only lists that passed the column check are remembered.
const std::string& cachedInsertSql(const OfflineTableSchema& table, const OfflineColumnValues& columns, bool upsert) {
    thread_local std::unordered_map<std::string, std::string> texts;
    std::string shape(table.name);
    shape += upsert ? '|' : '/';
    for (const auto& [name, value] : columns) {
        shape += name;
        shape += ',';
    }
    auto found = texts.find(shape);
    if (found == texts.end()) found = texts.emplace(std::move(shape), offlineInsertSql(table, columns, upsert)).first;
    return found->second;
}

}  // namespace

void offlineInsert(SQLite::Database& db, const OfflineTableSchema& table, const OfflineColumnValues& columns) {
    OfflineStatementLease statement(db, cachedInsertSql(table, columns, false));
    bindOfflineValues(*statement, valuesOf(columns));
    statement->exec();
}

void offlineUpsert(SQLite::Database& db, const OfflineTableSchema& table, const OfflineColumnValues& columns) {
    OfflineStatementLease statement(db, cachedInsertSql(table, columns, true));
    bindOfflineValues(*statement, valuesOf(columns));
    statement->exec();
}

std::int64_t offlineUpdate(SQLite::Database& db, const OfflineTableSchema& table, const OfflineColumnValues& columns,
                           const OfflineWhere& where) {
    checkColumns(table, columns);
    std::string sets;
    for (const auto& [name, value] : columns) sets += (sets.empty() ? "" : ", ") + sqlName(name) + " = ?";
    OfflineStatementLease statement(db, "UPDATE " + sqlName(table.name) + " SET " + sets + filter(where));
    auto values = valuesOf(columns);
    values.insert(values.end(), where.params.begin(), where.params.end());
    bindOfflineValues(*statement, values);
    return statement->exec();
}

std::int64_t offlineDelete(SQLite::Database& db, const OfflineTableSchema& table, const OfflineWhere& where) {
    OfflineStatementLease statement(db, "DELETE FROM " + sqlName(table.name) + filter(where));
    bindOfflineValues(*statement, where.params);
    return statement->exec();
}

}  // namespace norvek::offline
