#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace SQLite {
class Statement;
class Column;
}

namespace norvek::offline {

// A value bound into or read from a replica statement.
using OfflineSqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

inline OfflineSqlValue offlineSqlValue(std::nullptr_t) { return nullptr; }
inline OfflineSqlValue offlineSqlValue(std::int64_t v) { return v; }
inline OfflineSqlValue offlineSqlValue(int v) { return std::int64_t{v}; }
inline OfflineSqlValue offlineSqlValue(bool v) { return std::int64_t{v ? 1 : 0}; }
inline OfflineSqlValue offlineSqlValue(double v) { return v; }
inline OfflineSqlValue offlineSqlValue(std::string v) { return v; }
inline OfflineSqlValue offlineSqlValue(const char* v) { return std::string(v); }
template <class T>
OfflineSqlValue offlineSqlValue(const std::optional<T>& v) {
    return v ? offlineSqlValue(*v) : OfflineSqlValue{nullptr};
}

// The given columns of an insert or update, in the order written.
using OfflineColumnValues = std::vector<std::pair<std::string, OfflineSqlValue>>;

// A filter written by code: `sql` holds only column names, operators and "?" placeholders;
// every outside value travels in `params`, bound, never spliced into the text.
struct OfflineWhere {
    std::string sql;  // empty: every row
    std::vector<OfflineSqlValue> params = {};
    std::string orderBy = {};  // e.g. "\"sequence\" ASC"
    std::optional<std::int64_t> limit = {};
};

// Binds `values` to the statement's placeholders from index `first` (1-based).
void bindOfflineValues(SQLite::Statement& statement, const std::vector<OfflineSqlValue>& values, int first = 1);

// Readers of one column by name; they accept both column orders of upgraded files.
std::string offlineText(SQLite::Statement& row, const char* column);
std::optional<std::string> offlineOptionalText(SQLite::Statement& row, const char* column);
std::int64_t offlineInteger(SQLite::Statement& row, const char* column);
std::optional<std::int64_t> offlineOptionalInteger(SQLite::Statement& row, const char* column);

}  // namespace norvek::offline
