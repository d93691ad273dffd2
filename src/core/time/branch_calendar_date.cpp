#include "core/time/branch_calendar_date.h"

#include <QHash>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <mutex>
#include <vector>

namespace norvek::core {

namespace {

constexpr qint64 kMsPerSecond = 1000;
constexpr qint64 kMsPerDay = 86'400'000;

// A zone found in the database, with every UTC offset (seconds) its rules have ever used.
struct BranchZone {
    QTimeZone zone;
    std::vector<int> offsets;
};

std::vector<int> offsetsEverUsed(const QTimeZone& zone) {
    // The recorded history, and far enough ahead that the yearly rule has shown all its offsets.
    const QDateTime from(QDate(1800, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(2200, 1, 1), QTime(0, 0), Qt::UTC);
    std::vector<int> offsets{zone.offsetFromUtc(from), zone.offsetFromUtc(to)};
    for (const auto& transition : zone.transitions(from, to)) {
        offsets.push_back(transition.offsetFromUtc);
    }
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    return offsets;
}

// Zone names become paths below the system's zone folder: a name must not step out of it.
// Qt also makes zones of "UTC+02:00"-style offsets, which are not database names.
bool isDatabaseName(const QByteArray& id) {
    if (id.startsWith("UTC")) {
        return false;
    }
    for (const QByteArray& part : id.split('/')) {
        if (part.isEmpty() || part == "." || part == "..") {
            return false;
        }
    }
    return true;
}

// The system's time-zone database: each zone is read from it once per process, on its first
// lookup, and kept with its offsets.
class ZoneDatabase {
public:
    static ZoneDatabase& instance() {
        static ZoneDatabase database;
        return database;
    }

    std::optional<BranchZone> find(const QString& name) {
        std::lock_guard lock(mutex_);
        if (const auto it = zones_.constFind(name); it != zones_.cend()) {
            return *it;
        }
        const QByteArray id = name.toUtf8();
        if (!isDatabaseName(id)) {
            return std::nullopt;
        }
        QTimeZone zone(id);
        if (!zone.isValid() || zone.id() != id) {
            return std::nullopt;
        }
        BranchZone found{zone, offsetsEverUsed(zone)};
        zones_.insert(name, found);
        return found;
    }

private:
    std::mutex mutex_;
    QHash<QString, BranchZone> zones_;
};

std::optional<BranchZone> location(const QString& name) {
    if (name == QLatin1String("UTC")) {
        return BranchZone{QTimeZone::utc(), {0}};
    }
    if (name.trimmed().isEmpty()) {
        return std::nullopt;
    }
    return ZoneDatabase::instance().find(name);
}

QString dateText(const QDate& date) {
    return QString::asprintf("%04d-%02d-%02d", date.year(), date.month(), date.day());
}

QString wallTimeText(const QTime& time) { return QString::asprintf("%02d:%02d", time.hour(), time.minute()); }

std::optional<QDate> parseDate(const QString& text) {
    static const QRegularExpression kDate(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}\\z"));
    if (!kDate.match(text).hasMatch()) {
        return std::nullopt;
    }
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid() || dateText(date) != text) {
        return std::nullopt;
    }
    return date;
}

std::optional<QTime> parseWallTime(const QString& text) {
    static const QRegularExpression kWallTime(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]\\z"));
    if (!kWallTime.match(text).hasMatch()) {
        return std::nullopt;
    }
    return QTime(text.left(2).toInt(), text.mid(3, 2).toInt());
}

QDateTime inZone(qint64 epochMs, const QTimeZone& zone) { return QDateTime::fromMSecsSinceEpoch(epochMs, zone); }

int offsetAt(const QTimeZone& zone, qint64 epochMs) {
    return zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(epochMs, Qt::UTC));
}

// The instant of a local wall time, the wall time given as milliseconds as if it were UTC.
// In an overlap the earlier instant; in a gap the wall time moves forward by the gap's length
// (read with the offset in force before the gap).
qint64 localToEpochMs(qint64 wallMs, const QTimeZone& zone) {
    const int before = offsetAt(zone, wallMs - kMsPerDay);
    const int after = offsetAt(zone, wallMs + kMsPerDay);
    const qint64 early = wallMs - before * kMsPerSecond;
    const qint64 late = wallMs - after * kMsPerSecond;
    const bool earlyHolds = offsetAt(zone, early) == before;
    const bool lateHolds = offsetAt(zone, late) == after;
    if (earlyHolds && lateHolds) {
        return std::min(early, late);
    }
    if (lateHolds) {
        return late;
    }
    return early;
}

qint64 wallMsOf(const QDate& date, const QTime& time) { return QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch(); }

}  // namespace

std::optional<std::pair<QString, QString>> branchWallTimeFields(const QDateTime& instant, const QString& timeZone) {
    if (!instant.isValid()) {
        return std::nullopt;
    }
    const auto zone = location(timeZone);
    if (!zone) {
        return std::nullopt;
    }
    const QDateTime local = inZone(instant.toMSecsSinceEpoch(), zone->zone);
    return std::pair{dateText(local.date()), wallTimeText(local.time())};
}

std::optional<QString> branchCalendarDate(const QDateTime& instant, const QString& timeZone) {
    const auto fields = branchWallTimeFields(instant, timeZone);
    return fields ? std::optional(fields->first) : std::nullopt;
}

std::optional<QString> branchCalendarWallTime(const QDateTime& instant, const QString& timeZone) {
    const auto fields = branchWallTimeFields(instant, timeZone);
    return fields ? std::optional(fields->first + QLatin1Char(' ') + fields->second) : std::nullopt;
}

std::optional<QString> branchCalendarDateTime(const QDateTime& instant, const QString& timeZone) {
    const auto wallTime = branchCalendarWallTime(instant, timeZone);
    return wallTime ? std::optional(*wallTime + QStringLiteral(" (") + timeZone + QLatin1Char(')')) : std::nullopt;
}

std::optional<QDateTime> branchDateInstant(const QString& date, const QString& timeZone, bool end) {
    const auto day = parseDate(date);
    if (!day) {
        return std::nullopt;
    }
    const auto zone = location(timeZone);
    if (!zone) {
        return std::nullopt;
    }
    const qint64 start = localToEpochMs(wallMsOf(*day, QTime(0, 0)), zone->zone);
    // A day lost whole to a date-line move has no start of its own.
    if (inZone(start, zone->zone).date() != *day) {
        return std::nullopt;
    }
    const qint64 result = end ? localToEpochMs(wallMsOf(day->addDays(1), QTime(0, 0)), zone->zone) - 1 : start;
    return QDateTime::fromMSecsSinceEpoch(result, Qt::UTC);
}

std::optional<QDateTime> branchWallTimeInstant(const QString& date, const QString& time, const QString& timeZone) {
    const auto wallTime = parseWallTime(time);
    const auto day = parseDate(date);
    if (!wallTime || !day) {
        return std::nullopt;
    }
    const auto zone = location(timeZone);
    if (!zone) {
        return std::nullopt;
    }
    const qint64 wallMs = wallMsOf(*day, *wallTime);
    std::optional<qint64> found;
    for (int offset : zone->offsets) {
        const qint64 candidate = wallMs - offset * kMsPerSecond;
        const QDateTime local = inZone(candidate, zone->zone);
        if (local.date() != *day || local.time().hour() != wallTime->hour() ||
            local.time().minute() != wallTime->minute()) {
            continue;
        }
        if (found && *found != candidate) {
            return std::nullopt;  // the wall time happens twice
        }
        found = candidate;
    }
    if (!found) {
        return std::nullopt;
    }
    return QDateTime::fromMSecsSinceEpoch(*found, Qt::UTC);
}

std::optional<QDateTime> branchReceiptInstant(const QString& date, const QString& timeZone, const Clock& clock) {
    const auto start = branchDateInstant(date, timeZone);
    if (!start) {
        return std::nullopt;
    }
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(clock.nowEpochMillis(), Qt::UTC);
    if (branchCalendarDate(now, timeZone) == date) {
        return now;
    }
    return start;
}

}  // namespace norvek::core
