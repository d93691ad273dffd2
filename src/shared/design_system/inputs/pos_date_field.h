#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

namespace norvek::ds {

// Dates travel through fields as "YYYY-MM-DD" text, times as "HH:mm"; these rules keep the
// stored text in that form and decide where the pickers open.
struct PosDateRange {
    QDate firstDate;
    QDate lastDate;
    QDate initialDate;
};

// The year with at least four digits, then two-digit month and day.
QString formatIsoDate(const QDate& date);
// Strict: exactly "dddd-dd-dd" after trimming, and a day that exists (no rollover).
std::optional<QDate> tryParseIsoDate(const QString& text);

// The birthday field's range from today: 1 January 120 years back to today, opening 18 years
// back on the same day, or on the month's last day when that month is shorter.
PosDateRange posBirthdayRange(const QDate& today);

// Where the date picker opens for the field's current text.
QDate posDatePickerStart(const QString& text, const PosDateRange& range);

// "HH:mm" with leading zeros.
QString formatTimeOfDay(const QTime& time);
// Where the time picker opens: the text's hour and minute when both read and are in range,
// else 00:00.
QTime posTimePickerStart(const QString& text);

}  // namespace norvek::ds
