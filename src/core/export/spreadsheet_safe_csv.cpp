#include "core/export/spreadsheet_safe_csv.h"

#include "core/common/pos_exception.h"
#include "core/formatting/json_number.h"

#include <QRegularExpression>

#include <cmath>

namespace norvek::core {

SpreadsheetCsvDecimal::SpreadsheetCsvDecimal(const QString& text) {
    static const QRegularExpression kExactDecimal(QStringLiteral("^-?(?:0|[1-9][0-9]*)(?:\\.[0-9]{1,12})?\\z"));
    bool ok = false;
    const double value = kExactDecimal.match(text).hasMatch() ? text.toDouble(&ok) : 0.0;
    if (!ok || !std::isfinite(value)) {
        throw FormatError("Invalid exact CSV decimal.");
    }
    text_ = text;
}

SpreadsheetCsvValue::SpreadsheetCsvValue(long long value, Integer)
    : text_(QString::fromStdString(integerText(static_cast<std::int64_t>(value)))), number_(true) {}

SpreadsheetCsvValue::SpreadsheetCsvValue(unsigned long long value, Integer)
    : text_(QString::fromStdString(integerText(static_cast<std::uint64_t>(value)))), number_(true) {}

SpreadsheetCsvValue::SpreadsheetCsvValue(double value, Real)
    : text_(QString::fromStdString(shortestDoubleText(value))), number_(true) {}

QString spreadsheetSafeCsvCell(const SpreadsheetCsvValue& value) {
    QString text = value.text();
    if (!value.isNumber()) {
        qsizetype first = 0;
        while (first < text.size() && text.at(first).isSpace()) {
            ++first;
        }
        if (first < text.size()) {
            const QChar c = text.at(first);
            if (c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@')) {
                text.prepend(QLatin1Char('\''));
            }
        }
    }
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace norvek::core
