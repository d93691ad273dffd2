#include "core/export/duplicate_name.h"

#include <algorithm>

namespace norvek::core {

QString duplicateName(const QString& name, int maxLength) {
    static const QString kSuffix = QStringLiteral(" (copy)");
    const QString trimmed = name.trimmed();
    qsizetype room = std::clamp<qsizetype>(maxLength - kSuffix.size(), 0, trimmed.size());
    // Never keep half of a character written as a surrogate pair.
    if (room > 0 && room < trimmed.size() && trimmed.at(room - 1).isHighSurrogate() &&
        trimmed.at(room).isLowSurrogate()) {
        --room;
    }
    QString kept = trimmed.left(room);
    while (!kept.isEmpty() && kept.back().isSpace()) {
        kept.chop(1);
    }
    return kept + kSuffix;
}

}  // namespace norvek::core
