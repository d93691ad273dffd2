#include "core/time/branch_calendar_date.h"

#include "support/fake_clock.h"

#include <gtest/gtest.h>

namespace norvek::core {
namespace {

QDateTime utc(const char* iso) {
    const QDateTime instant = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs);
    EXPECT_TRUE(instant.isValid()) << iso;
    return instant.toUTC();
}

std::optional<QString> text(const char* s) { return QString::fromUtf8(s); }

TEST(BranchCalendar, ShowsInstantsInTheBranchZone) {
    struct Case {
        const char* instant;
        const char* zone;
        std::optional<QString> date;
        std::optional<QString> wallTime;
    } cases[] = {
        {"2026-03-28T22:30:00Z", "Africa/Johannesburg", text("2026-03-29"), text("2026-03-29 00:30")},
        {"2026-03-28T22:30:00Z", "UTC", text("2026-03-28"), text("2026-03-28 22:30")},
        {"2026-03-29T00:59:00Z", "Europe/Berlin", text("2026-03-29"), text("2026-03-29 01:59")},
        {"2026-03-29T01:00:00Z", "Europe/Berlin", text("2026-03-29"), text("2026-03-29 03:00")},
        {"2026-07-01T03:00:00Z", "America/New_York", text("2026-06-30"), text("2026-06-30 23:00")},
        {"0999-01-01T12:00:00Z", "UTC", text("0999-01-01"), text("0999-01-01 12:00")},
        {"2026-03-28T22:30:00Z", "Africa/Johannesburg ", std::nullopt, std::nullopt},
        {"2026-03-28T22:30:00Z", "", std::nullopt, std::nullopt},
        {"2026-03-28T22:30:00Z", "  ", std::nullopt, std::nullopt},
        {"2026-03-28T22:30:00Z", "Mars/Olympus_Mons", std::nullopt, std::nullopt},
        {"2026-03-28T22:30:00Z", "europe/berlin", std::nullopt, std::nullopt},
        {"2026-03-28T22:30:00Z", "UTC+02:00", std::nullopt, std::nullopt},
        // Names that would reach files outside the zone database.
        {"2026-03-28T22:30:00Z", "../../../etc/localtime", std::nullopt, std::nullopt},
        {"2026-03-28T22:30:00Z", "Europe/../Europe/Berlin", std::nullopt, std::nullopt},
        {"2026-03-28T22:30:00Z", "./Europe/Berlin", std::nullopt, std::nullopt},
        {"2026-03-28T22:30:00Z", "/etc/localtime", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.instant) + " in '" + c.zone + "'");
        const QString zone = QString::fromUtf8(c.zone);
        EXPECT_EQ(branchCalendarDate(utc(c.instant), zone), c.date);
        EXPECT_EQ(branchCalendarWallTime(utc(c.instant), zone), c.wallTime);
    }
    EXPECT_EQ(branchCalendarDateTime(utc("2026-03-28T22:30:00Z"), QStringLiteral("Africa/Johannesburg")),
              text("2026-03-29 00:30 (Africa/Johannesburg)"));
    EXPECT_EQ(branchWallTimeFields(utc("2026-10-25T00:30:00Z"), QStringLiteral("Europe/Berlin")),
              std::pair(QStringLiteral("2026-10-25"), QStringLiteral("02:30")));
    EXPECT_EQ(branchCalendarDate(QDateTime(), QStringLiteral("UTC")), std::nullopt);
}

TEST(BranchCalendar, FindsWhereABranchDayBeginsAndEnds) {
    struct Case {
        const char* date;
        const char* zone;
        bool end;
        std::optional<QDateTime> expected;
    } cases[] = {
        {"2026-03-29", "Africa/Johannesburg", false, utc("2026-03-28T22:00:00Z")},
        {"2026-03-29", "Africa/Johannesburg", true, utc("2026-03-29T21:59:59.999Z")},
        {"2026-03-29", "Europe/Berlin", false, utc("2026-03-28T23:00:00Z")},
        {"2026-03-29", "Europe/Berlin", true, utc("2026-03-29T21:59:59.999Z")},  // a 23-hour day
        {"2026-12-31", "UTC", true, utc("2026-12-31T23:59:59.999Z")},            // rolls into the new year
        {"2024-02-29", "UTC", false, utc("2024-02-29T00:00:00Z")},
        // Midnight skipped by daylight saving: the day starts at the end of the gap (01:00, -03).
        {"2024-09-08", "America/Santiago", false, utc("2024-09-08T04:00:00Z")},
        // A whole calendar day skipped when Samoa crossed the date line.
        {"2011-12-30", "Pacific/Apia", false, std::nullopt},
        {"2025-02-30", "UTC", false, std::nullopt},
        {"2025-13-01", "UTC", false, std::nullopt},
        {"2025-1-01", "UTC", false, std::nullopt},
        {"2025-01-01T00:00", "UTC", false, std::nullopt},
        {"2025-01-01", "Nowhere/City", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.date) + (c.end ? " end" : " start") + " in " + c.zone);
        EXPECT_EQ(branchDateInstant(QString::fromUtf8(c.date), QString::fromUtf8(c.zone), c.end), c.expected);
    }
}

TEST(BranchCalendar, ResolvesAWallTimeOnlyWhenItHappensOnce) {
    struct Case {
        const char* date;
        const char* time;
        const char* zone;
        std::optional<QDateTime> expected;
    } cases[] = {
        {"2026-03-29", "02:30", "Europe/Berlin", std::nullopt},  // clocks jump 02:00 -> 03:00
        {"2026-10-25", "02:30", "Europe/Berlin", std::nullopt},  // the hour happens twice
        {"2026-10-25", "03:30", "Europe/Berlin", utc("2026-10-25T02:30:00Z")},
        {"2026-10-25", "01:59", "Europe/Berlin", utc("2026-10-24T23:59:00Z")},
        {"2026-03-29", "03:00", "Europe/Berlin", utc("2026-03-29T01:00:00Z")},
        {"2026-03-29", "08:15", "Africa/Johannesburg", utc("2026-03-29T06:15:00Z")},
        {"2026-03-29", "23:59", "UTC", utc("2026-03-29T23:59:00Z")},
        {"2026-03-29", "24:00", "UTC", std::nullopt},
        {"2026-03-29", "7:05", "UTC", std::nullopt},
        {"2026-03-29", "07:60", "UTC", std::nullopt},
        {"2026-03-29", "07:05 ", "UTC", std::nullopt},
        {"2026-02-30", "07:05", "UTC", std::nullopt},
        {"2026-03-29", "07:05", "Africa/Johannesburg ", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " " + c.time + " in " + c.zone);
        EXPECT_EQ(
            branchWallTimeInstant(QString::fromUtf8(c.date), QString::fromUtf8(c.time), QString::fromUtf8(c.zone)),
            c.expected);
    }
}

TEST(BranchCalendar, ReceiptOfTodayIsNowAndOfAnEarlierDayItsStart) {
    // 23:30 UTC on 2026-03-28 is already 01:30 on 2026-03-29 in Johannesburg.
    testing::FakeClock clock(std::chrono::system_clock::time_point{
        std::chrono::milliseconds{utc("2026-03-28T23:30:00.250Z").toMSecsSinceEpoch()}});
    const QString zone = QStringLiteral("Africa/Johannesburg");
    EXPECT_EQ(branchReceiptInstant(QStringLiteral("2026-03-29"), zone, clock), utc("2026-03-28T23:30:00.250Z"));
    EXPECT_EQ(branchReceiptInstant(QStringLiteral("2026-03-28"), zone, clock), utc("2026-03-27T22:00:00Z"));
    EXPECT_EQ(branchReceiptInstant(QStringLiteral("2026-03-28"), QStringLiteral("UTC"), clock),
              utc("2026-03-28T23:30:00.250Z"));
    EXPECT_EQ(branchReceiptInstant(QStringLiteral("2026-02-30"), zone, clock), std::nullopt);
    EXPECT_EQ(branchReceiptInstant(QStringLiteral("2026-03-29"), QStringLiteral("Bad/Zone"), clock), std::nullopt);
}

}  // namespace
}  // namespace norvek::core
