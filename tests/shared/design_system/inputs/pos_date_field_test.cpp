#include "shared/design_system/inputs/pos_date_field.h"

#include <gtest/gtest.h>

using namespace norvek::ds;

TEST(PosDateText, ParsesOnlyExistingDatesInTheStrictForm) {
    struct Case {
        const char* text;
        QDate expected;
    } cases[] = {
        {"2024-02-29", QDate(2024, 2, 29)},
        {"  2024-01-05 ", QDate(2024, 1, 5)},
        {"0099-12-31", QDate(99, 12, 31)},
        {"2023-02-29", {}},
        {"2024-13-01", {}},
        {"2024-1-5", {}},
        {"2024-04-31", {}},
        {"1900-02-29", {}},
        {"2000-02-29", QDate(2000, 2, 29)},
        {"2024-02-29T00:00", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = tryParseIsoDate(QString::fromUtf8(c.text));
        EXPECT_EQ(parsed.value_or(QDate()), c.expected);
        EXPECT_EQ(parsed.has_value(), c.expected.isValid());
    }
}

TEST(PosDateText, FormatsWithLeadingZeros) {
    EXPECT_EQ(formatIsoDate(QDate(2024, 1, 5)), "2024-01-05");
    EXPECT_EQ(formatIsoDate(QDate(99, 12, 31)), "0099-12-31");
}

TEST(PosDateText, BirthdayRangeOnALeapDay) {
    const auto range = posBirthdayRange(QDate(2024, 2, 29));
    EXPECT_EQ(range.firstDate, QDate(1904, 1, 1));
    EXPECT_EQ(range.lastDate, QDate(2024, 2, 29));
    EXPECT_EQ(range.initialDate, QDate(2006, 2, 28));
    EXPECT_EQ(posBirthdayRange(QDate(2024, 5, 31)).initialDate, QDate(2006, 5, 31));
    EXPECT_EQ(posBirthdayRange(QDate(2018, 2, 28)).initialDate, QDate(2000, 2, 28));
}

TEST(PosDateText, PickerStartsInsideTheRange) {
    const PosDateRange range{QDate(2024, 1, 1), QDate(2024, 12, 31), QDate(2024, 6, 1)};
    struct Case {
        const char* text;
        QDate expected;
    } cases[] = {
        {"2025-03-01", QDate(2024, 12, 31)}, {"2023-03-01", QDate(2024, 1, 1)}, {"2024-03-01", QDate(2024, 3, 1)},
        {"not a date", QDate(2024, 6, 1)},   {"", QDate(2024, 6, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(posDatePickerStart(QString::fromUtf8(c.text), range), c.expected);
    }
}

TEST(PosTimeText, PickerStartReadsHourAndMinute) {
    struct Case {
        const char* text;
        QTime expected;
    } cases[] = {
        {"7:5", QTime(7, 5)},   {"23:59", QTime(23, 59)}, {"24:00", QTime(0, 0)}, {"12", QTime(0, 0)},
        {"12:60", QTime(0, 0)}, {"1:2:3", QTime(0, 0)},   {"", QTime(0, 0)},      {"ab:cd", QTime(0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(posTimePickerStart(QString::fromUtf8(c.text)), c.expected);
    }
    EXPECT_EQ(formatTimeOfDay(QTime(7, 5)), "07:05");
}
