#include "core/observability/iso_instant.h"

#include <QDateTime>
#include <QTimeZone>

#include <cstdio>
#include <regex>

namespace norvek::core {

using namespace std::chrono;

std::string isoUtcInstantText(IsoInstant instant) {
    const auto day = floor<days>(instant);
    const year_month_day date{day};
    const hh_mm_ss<microseconds> time{instant - day};
    const auto micros = time.subseconds().count();
    char text[48];
    if (micros % 1000 == 0) {
        std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03lldZ", int(date.year()),
                      unsigned(date.month()), unsigned(date.day()), int(time.hours().count()),
                      int(time.minutes().count()), int(time.seconds().count()), static_cast<long long>(micros / 1000));
    } else {
        std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%06lldZ", int(date.year()),
                      unsigned(date.month()), unsigned(date.day()), int(time.hours().count()),
                      int(time.minutes().count()), int(time.seconds().count()), static_cast<long long>(micros));
    }
    return text;
}

std::optional<IsoInstant> parseIsoInstant(std::string_view text) {
    static const std::regex pattern(
        R"(^(\d{4})-?(\d\d)-?(\d\d)(?:[Tt ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)");
    std::cmatch m;
    if (!std::regex_match(text.data(), text.data() + text.size(), m, pattern)) return std::nullopt;
    auto number = [&](int group) { return m[group].matched ? std::stoi(m[group].str()) : 0; };
    const year_month_day date{year{number(1)}, month{unsigned(number(2))}, day{unsigned(number(3))}};
    if (!date.ok()) return std::nullopt;
    const int hour = number(4), minute = number(5), second = number(6);
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    std::int64_t micros = 0;
    if (m[7].matched) {
        std::string fraction = m[7].str().substr(0, 6);
        fraction.append(6 - fraction.size(), '0');
        micros = std::stoll(fraction);
    }
    const auto wall = sys_days{date} + hours{hour} + minutes{minute} + seconds{second} + microseconds{micros};
    if (m[8].matched) {
        if (!m[9].matched) return IsoInstant{wall};
        const int offsetHours = number(10), offsetMinutes = number(11);
        if (offsetHours > 23 || offsetMinutes > 59) return std::nullopt;
        const auto offset = hours{offsetHours} + minutes{offsetMinutes};
        return IsoInstant{m[9].str() == "+" ? wall - offset : wall + offset};
    }
    // No zone: the wall time of this machine's zone.
    const QDateTime local(QDate(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day()))),
                          QTime(hour, minute, second), Qt::LocalTime);
    if (!local.isValid()) return std::nullopt;
    return IsoInstant{milliseconds{local.toMSecsSinceEpoch()} + microseconds{micros}};
}

IsoInstant isoInstantOf(system_clock::time_point time) { return floor<microseconds>(time); }

}  // namespace norvek::core
