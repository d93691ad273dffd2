#include "core/offline/database/offline_statement_cache.h"

#include <map>
#include <memory>
#include <unordered_map>

namespace norvek::offline {
namespace {

using Statements = std::map<std::string, std::unique_ptr<SQLite::Statement>, std::less<>>;

// Per thread: a connection is only ever used on its worker's thread.
std::unordered_map<const SQLite::Database*, Statements>& caches() {
    thread_local std::unordered_map<const SQLite::Database*, Statements> value;
    return value;
}

}  // namespace

OfflineStatementLease::OfflineStatementLease(SQLite::Database& db, const std::string& sql) {
    auto& statements = caches()[&db];
    auto found = statements.find(sql);
    if (found == statements.end()) found = statements.emplace(sql, std::make_unique<SQLite::Statement>(db, sql)).first;
    statement_ = found->second.get();
}

OfflineStatementLease::~OfflineStatementLease() {
    statement_->tryReset();  // reports the last failure again; it was already thrown
    try {
        statement_->clearBindings();
    } catch (...) {}
}

void forgetOfflineStatements(SQLite::Database& db) { caches().erase(&db); }

}  // namespace norvek::offline
