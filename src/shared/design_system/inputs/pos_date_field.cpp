#include "pos_date_field.h"

#include <QRegularExpression>
#include <QStringList>

namespace norvek::ds {

QString formatIsoDate(const QDate& date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

std::optional<QDate> tryParseIsoDate(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch()) return std::nullopt;
    const int year = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    const int day = match.captured(3).toInt();
    // QDate refuses a day its month does not have instead of rolling it over.
    const QDate date(year, month, day);
    if (!date.isValid() || date.year() != year || date.month() != month || date.day() != day) {
        return std::nullopt;
    }
    return date;
}

PosDateRange posBirthdayRange(const QDate& today) {
    const QDate monthStart(today.year() - 18, today.month(), 1);
    const int day = std::min(today.day(), monthStart.daysInMonth());
    return {QDate(today.year() - 120, 1, 1), today, QDate(today.year() - 18, today.month(), day)};
}

QDate posDatePickerStart(const QString& text, const PosDateRange& range) {
    const auto parsed = tryParseIsoDate(text);
    if (!parsed) return range.initialDate;
    if (*parsed < range.firstDate) return range.firstDate;
    if (*parsed > range.lastDate) return range.lastDate;
    return *parsed;
}

QString formatTimeOfDay(const QTime& time) {
    return QStringLiteral("%1:%2")
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'));
}

QTime posTimePickerStart(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(':'));
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = parts.value(0).trimmed().toInt(&hourOk);
    const int minute = parts.size() == 2 ? parts[1].trimmed().toInt(&minuteOk) : 0;
    if (hourOk && minuteOk && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59) {
        return QTime(hour, minute);
    }
    return QTime(0, 0);
}

}  // namespace norvek::ds
