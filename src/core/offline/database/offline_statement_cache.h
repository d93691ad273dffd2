#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <string>

namespace norvek::offline {

// Prepared statements kept per connection on the worker thread, so a commit's dozen statements
// are parsed once per connection, not once per commit. The lease resets the statement and its
// bindings when it goes, so no finished read keeps a read transaction open.
class OfflineStatementLease {
public:
    OfflineStatementLease(SQLite::Database& db, const std::string& sql);
    ~OfflineStatementLease();
    OfflineStatementLease(const OfflineStatementLease&) = delete;
    OfflineStatementLease& operator=(const OfflineStatementLease&) = delete;

    SQLite::Statement& operator*() const { return *statement_; }
    SQLite::Statement* operator->() const { return statement_; }

private:
    SQLite::Statement* statement_;
};

// Finalises the cached statements of a connection; call before closing it.
void forgetOfflineStatements(SQLite::Database& db);

}  // namespace norvek::offline
