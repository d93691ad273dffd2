#pragma once

#include "core/common/clock.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>

namespace norvek::core {

// A branch's calendar lives in its own IANA time zone (or "UTC"), whatever the terminal's
// clock is set to. Every function answers none for a zone the time-zone database lacks (names
// are taken exactly as given) and for an invalid date ("YYYY-MM-DD") or wall time ("HH:mm").

// "YYYY-MM-DD" of the instant in the zone.
std::optional<QString> branchCalendarDate(const QDateTime& instant, const QString& timeZone);
// "YYYY-MM-DD HH:mm" of the instant in the zone.
std::optional<QString> branchCalendarWallTime(const QDateTime& instant, const QString& timeZone);
// "YYYY-MM-DD HH:mm (Zone/Name)".
std::optional<QString> branchCalendarDateTime(const QDateTime& instant, const QString& timeZone);
// ("YYYY-MM-DD", "HH:mm") of the instant in the zone.
std::optional<std::pair<QString, QString>> branchWallTimeFields(const QDateTime& instant, const QString& timeZone);

// The UTC instant at which the date begins in the zone (a midnight lost to daylight saving
// moves to the end of the gap); with `end`, the last millisecond of that date.
std::optional<QDateTime> branchDateInstant(const QString& date, const QString& timeZone, bool end = false);

// The one UTC instant at which the zone shows that date and wall time. None when the wall time
// is skipped by a daylight-saving gap or happens twice in an overlap.
std::optional<QDateTime> branchWallTimeInstant(const QString& date, const QString& time, const QString& timeZone);

// The instant to record for goods received on a business date: now when that date is today in
// the branch, else the start of that date.
std::optional<QDateTime> branchReceiptInstant(const QString& date, const QString& timeZone,
                                              const Clock& clock = Clock::system());

}  // namespace norvek::core
