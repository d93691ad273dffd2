#include "core/observability/iso_instant.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QElapsedTimer>

#include <string>

using namespace norvek::core;
using namespace std::chrono;

TEST(IsoInstant, WritesMillisecondsAndMicrosecondsOnlyWhenPresent) {
    const IsoInstant base{sys_days{2026y / March / 1} + 9h + 15min + 2s};
    struct Case {
        microseconds extra;
        const char* text;
    } cases[] = {
        {microseconds{118000}, "2026-03-01T09:15:02.118Z"},
        {microseconds{118250}, "2026-03-01T09:15:02.118250Z"},
        {microseconds{0}, "2026-03-01T09:15:02.000Z"},
        {microseconds{1}, "2026-03-01T09:15:02.000001Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isoUtcInstantText(base + c.extra), c.text);
        EXPECT_EQ(parseIsoInstant(c.text), base + c.extra);
    }
}

TEST(IsoInstant, ReadsZonesAndRefusesWhatIsNoDateTime) {
    const IsoInstant utc{sys_days{2026y / March / 1} + 7h + 15min};
    struct Case {
        const char* text;
        std::optional<IsoInstant> expected;
    } cases[] = {
        {"2026-03-01T09:15:00+02:00", utc},
        {"2026-03-01T09:15:00.000+0200", utc},
        {"2026-03-01 07:15Z", utc},
        {"2026-03-01T04:15:00-03", utc},
        {"20260301T071500Z", utc},
        {"2026-03-01T07:15:00.1234567Z", utc + microseconds{123456}},
        {"2026-02-30T07:15:00Z", std::nullopt},
        {"2026-03-01T24:00:00Z", std::nullopt},
        {"2026-03-01T07:15:00+2", std::nullopt},
        {"2026-0301t07:15 z", utc},
        {"2026-03-01T07 Z", utc - 15min},
        {"2026-03-01T071500,5Z", utc + microseconds{500000}},
        {"2026-03-01T0715,5Z", std::nullopt},
        {"2026-03-01T07:15:00 +00", utc},
        {"2026-03-01T07:15:00.Z", std::nullopt},
        {"2026-03-01T07:Z", std::nullopt},
        {"2026-03-01T07:15:00 ", std::nullopt},
        {"2026-03-01T07:15:00+02:0", std::nullopt},
        {"2026-03-01T07:15:00+24:00", std::nullopt},
        {"2026-03-01T07:15:60Z", std::nullopt},
        {"2026-03-01T7:15Z", std::nullopt},
        {"2026-03-01Z", std::nullopt},
        {"2026--03-01", std::nullopt},
        {"+2026-03-01T07:15Z", std::nullopt},
        {"yesterday", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseIsoInstant(c.text), c.expected);
    }
}

TEST(IsoInstant, TextWithoutZoneIsLocalTime) {
    const QDateTime local(QDate(2026, 3, 1), QTime(9, 15, 2), Qt::LocalTime);
    EXPECT_EQ(parseIsoInstant("2026-03-01T09:15:02.500"),
              IsoInstant{milliseconds{local.toMSecsSinceEpoch()} + milliseconds{500}});
}

TEST(IsoInstant, AnyLongTextIsRefusedAtOnce) {
    const std::string head = "2026-03-01T07:15:00.";
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"200,000 fraction digits", head + std::string(200'000, '1') + "Z"},
        {"200,000 digits alone", std::string(200'000, '7')},
        {"long trailing blank run", "2026-03-01T07:15:00Z" + std::string(100'000, ' ')},
        {"just over the cap", head + std::string(kMaxIsoInstantLength - head.size(), '1') + "Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QElapsedTimer elapsed;
        elapsed.start();
        EXPECT_EQ(parseIsoInstant(c.text), std::nullopt);
        EXPECT_LT(elapsed.elapsed(), 100);
    }
    // At the cap a long fraction still reads, cut to microseconds.
    const std::string longest = head + std::string(kMaxIsoInstantLength - head.size() - 1, '5') + "Z";
    EXPECT_EQ(parseIsoInstant(longest), IsoInstant{sys_days{2026y / March / 1} + 7h + 15min + microseconds{555555}});
}
