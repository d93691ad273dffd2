#pragma once

#include "core/offline/database/offline_schema.h"
#include "core/offline/database/offline_sql_value.h"
#include "core/offline/database/offline_statement_cache.h"
#include "core/offline/database/offline_transaction.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <qcoro/qcorotask.h>

#include <optional>
#include <string>
#include <vector>

namespace norvek::offline {

// Statement builders and runners of the typed table layer. The synchronous forms run on the
// database worker, inside a closure given to OfflineDatabase::run or runAtomic; the table
// handle below sends them there. Column names come from the schema; values are always bound.

std::string offlineSelectSql(const OfflineTableSchema& table, const OfflineWhere& where);
// INSERT of the given columns; with `upsert`, a primary-key clash updates the given columns
// that are not part of the key (from the row proposed for insertion, "excluded").
std::string offlineInsertSql(const OfflineTableSchema& table, const OfflineColumnValues& columns, bool upsert);

void offlineInsert(SQLite::Database& db, const OfflineTableSchema& table, const OfflineColumnValues& columns);
void offlineUpsert(SQLite::Database& db, const OfflineTableSchema& table, const OfflineColumnValues& columns);
// Returns the number of rows changed.
std::int64_t offlineUpdate(SQLite::Database& db, const OfflineTableSchema& table, const OfflineColumnValues& columns,
                           const OfflineWhere& where);
std::int64_t offlineDelete(SQLite::Database& db, const OfflineTableSchema& table, const OfflineWhere& where);

template <class Row>
std::vector<Row> offlineSelect(SQLite::Database& db, const OfflineWhere& where) {
    OfflineStatementLease statement(db, offlineSelectSql(Row::schema(), where));
    bindOfflineValues(*statement, where.params);
    std::vector<Row> rows;
    while (statement->executeStep()) rows.push_back(Row::read(*statement));
    return rows;
}

// Asynchronous access to one table of a replica database; see OfflineDatabase for how the
// transaction handle routes the statement. Defined at the end of offline_database.h.
template <class Row, class Companion>
class OfflineTable {
public:
    explicit OfflineTable(OfflineDatabase& database) : database_(&database) {}

    QCoro::Task<std::vector<Row>> select(OfflineWhere where = {}, OfflineTransaction transaction = {}) const;
    QCoro::Task<std::optional<Row>> selectOne(OfflineWhere where, OfflineTransaction transaction = {}) const;
    QCoro::Task<void> insert(Companion values, OfflineTransaction transaction = {}) const;
    // Insert, or on a primary-key clash update the given columns.
    QCoro::Task<void> upsert(Companion values, OfflineTransaction transaction = {}) const;
    QCoro::Task<std::int64_t> update(Companion values, OfflineWhere where, OfflineTransaction transaction = {}) const;
    QCoro::Task<std::int64_t> remove(OfflineWhere where, OfflineTransaction transaction = {}) const;

private:
    OfflineDatabase* database_;
};

}  // namespace norvek::offline
