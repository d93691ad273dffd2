#pragma once

#include <nlohmann/json_fwd.hpp>

#include <QDateTime>

#include <vector>

namespace norvek::core {

struct PosOperatingHoursPeriod {
    bool allowed = false;
    QDateTime end;    // exclusive
    QDateTime start;  // inclusive

    bool operator==(const PosOperatingHoursPeriod&) const = default;
};

// The branch's opening hours: when restricted, only instants inside an allowed period count.
struct PosOperatingHoursPolicy {
    bool restricted = false;
    std::vector<PosOperatingHoursPeriod> periods;

    // Throws FormatError "Invalid POS opening-hours policy." for any malformed member or period.
    static PosOperatingHoursPolicy fromJson(const nlohmann::json& json);

    bool allows(const QDateTime& instant) const;

    bool operator==(const PosOperatingHoursPolicy&) const = default;
};

}  // namespace norvek::core
