#include "core/offline/database/offline_sql_value.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

namespace norvek::offline {

void bindOfflineValues(SQLite::Statement& statement, const std::vector<OfflineSqlValue>& values, int first) {
    int index = first;
    for (const auto& value : values) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::nullptr_t>) {
                    statement.bind(index);
                } else if constexpr (std::is_same_v<T, std::int64_t>) {
                    statement.bind(index, static_cast<std::int64_t>(v));
                } else if constexpr (std::is_same_v<T, double>) {
                    statement.bind(index, v);
                } else {
                    statement.bind(index, v);
                }
            },
            value);
        ++index;
    }
}

std::string offlineText(SQLite::Statement& row, const char* column) { return row.getColumn(column).getString(); }

std::optional<std::string> offlineOptionalText(SQLite::Statement& row, const char* column) {
    const auto value = row.getColumn(column);
    if (value.isNull()) return std::nullopt;
    return value.getString();
}

std::int64_t offlineInteger(SQLite::Statement& row, const char* column) { return row.getColumn(column).getInt64(); }

std::optional<std::int64_t> offlineOptionalInteger(SQLite::Statement& row, const char* column) {
    const auto value = row.getColumn(column);
    if (value.isNull()) return std::nullopt;
    return value.getInt64();
}

}  // namespace norvek::offline
