#include "core/time/pos_operating_hours.h"

#include "core/common/pos_exception.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace norvek::core {

namespace {

[[noreturn]] void invalidPolicy() { throw FormatError("Invalid POS opening-hours policy."); }

// An ISO 8601 date-time; without an offset or "Z" it is the terminal's local time.
QDateTime instantMember(const nlohmann::json& period, const char* key) {
    const auto it = period.find(key);
    if (it == period.end() || !it->is_string()) {
        invalidPolicy();
    }
    const QDateTime instant = QDateTime::fromString(QString::fromStdString(it->get<std::string>()), Qt::ISODateWithMs);
    if (!instant.isValid()) {
        invalidPolicy();
    }
    return instant.toUTC();
}

}  // namespace

PosOperatingHoursPolicy PosOperatingHoursPolicy::fromJson(const nlohmann::json& json) {
    if (!json.is_object()) {
        invalidPolicy();
    }
    const auto restricted = json.find("restricted");
    const auto periods = json.find("periods");
    if (restricted == json.end() || !restricted->is_boolean() || periods == json.end() || !periods->is_array()) {
        invalidPolicy();
    }
    PosOperatingHoursPolicy policy;
    policy.restricted = restricted->get<bool>();
    policy.periods.reserve(periods->size());
    for (const auto& period : *periods) {
        if (!period.is_object()) {
            invalidPolicy();
        }
        const auto allowed = period.find("allowed");
        policy.periods.push_back({
            .allowed = allowed != period.end() && allowed->is_boolean() && allowed->get<bool>(),
            .end = instantMember(period, "end"),
            .start = instantMember(period, "start"),
        });
    }
    return policy;
}

bool PosOperatingHoursPolicy::allows(const QDateTime& instant) const {
    if (!restricted) {
        return true;
    }
    return std::any_of(periods.begin(), periods.end(), [&](const PosOperatingHoursPeriod& period) {
        return period.allowed && period.start <= instant && instant < period.end;
    });
}

}  // namespace norvek::core
