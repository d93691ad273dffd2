#include "core/time/pos_operating_hours.h"

#include "core/common/pos_exception.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace norvek::core {
namespace {

QDateTime utc(const char* iso) { return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs).toUTC(); }

nlohmann::json period(const char* start, const char* end, nlohmann::json allowed = true) {
    return {{"start", start}, {"end", end}, {"allowed", allowed}};
}

TEST(PosOperatingHours, AllowsOnlyInsideAnAllowedPeriod) {
    const auto policy = PosOperatingHoursPolicy::fromJson({
        {"restricted", true},
        {"periods",
         {period("2026-03-30T08:00:00Z", "2026-03-30T17:00:00Z"),
          period("2026-03-30T12:00:00+02:00", "2026-03-30T13:00:00+02:00", false),
          period("2026-03-31T08:00:00Z", "2026-03-31T17:00:00Z", "true")}},
    });
    struct Case {
        const char* instant;
        bool allowed;
    } cases[] = {
        {"2026-03-30T08:00:00Z", true},  // start inclusive
        {"2026-03-30T16:59:59.999Z", true},
        {"2026-03-30T17:00:00Z", false},  // end exclusive
        {"2026-03-30T07:59:59.999Z", false},
        {"2026-03-30T10:30:00Z", true},   // a disallowed period denies nothing by itself
        {"2026-03-31T09:00:00Z", false},  // allowed only when exactly true
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.instant);
        EXPECT_EQ(policy.allows(utc(c.instant)), c.allowed);
    }
    ASSERT_EQ(policy.periods.size(), 3u);
    EXPECT_EQ(policy.periods[1].start, utc("2026-03-30T10:00:00Z"));
    EXPECT_FALSE(policy.periods[2].allowed);
}

TEST(PosOperatingHours, RestrictionDecidesWhenThereIsNoAllowedPeriod) {
    const auto open = PosOperatingHoursPolicy::fromJson({{"restricted", false}, {"periods", nlohmann::json::array()}});
    const auto closed = PosOperatingHoursPolicy::fromJson(
        {{"restricted", true}, {"periods", {period("2026-03-30T08:00:00Z", "2026-03-30T17:00:00Z", false)}}});
    EXPECT_TRUE(open.allows(utc("2026-03-30T03:00:00Z")));
    EXPECT_FALSE(closed.allows(utc("2026-03-30T09:00:00Z")));
}

TEST(PosOperatingHours, ReadsTextsWithoutOffsetInLocalTime) {
    const auto policy = PosOperatingHoursPolicy::fromJson(
        {{"restricted", true}, {"periods", {period("2026-03-30T08:00:00", "2026-03-30T17:00:00")}}});
    EXPECT_EQ(policy.periods[0].start, QDateTime(QDate(2026, 3, 30), QTime(8, 0), Qt::LocalTime));
}

TEST(PosOperatingHours, RefusesMalformedPolicies) {
    const nlohmann::json good = period("2026-03-30T08:00:00Z", "2026-03-30T17:00:00Z");
    const nlohmann::json cases[] = {
        {{"restricted", "true"}, {"periods", nlohmann::json::array()}},
        {{"restricted", 1}, {"periods", nlohmann::json::array()}},
        {{"periods", nlohmann::json::array()}},
        {{"restricted", true}},
        {{"restricted", true}, {"periods", nlohmann::json::object()}},
        {{"restricted", true}, {"periods", {good, "08:00-17:00"}}},
        {{"restricted", true}, {"periods", {good, {{"start", "2026-03-30T08:00:00Z"}, {"allowed", true}}}}},
        {{"restricted", true}, {"periods", {good, period("yesterday", "2026-03-30T17:00:00Z")}}},
        {{"restricted", true}, {"periods", {good, {{"start", 1}, {"end", 2}, {"allowed", true}}}}},
        nlohmann::json::array(),
    };
    for (const auto& json : cases) {
        SCOPED_TRACE(json.dump());
        try {
            PosOperatingHoursPolicy::fromJson(json);
            ADD_FAILURE() << "accepted";
        } catch (const FormatError& e) {
            EXPECT_EQ(e.userMessage(), "Invalid POS opening-hours policy.");
        }
    }
}

}  // namespace
}  // namespace norvek::core
