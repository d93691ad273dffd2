#include "core/offline/domain/offline_instant.h"

#include <cstdio>

namespace norvek::offline {

using namespace std::chrono;

std::string offlineInstantText(OfflineInstant instant) {
    const auto day = floor<days>(instant);
    const year_month_day date{day};
    const auto inDay = instant - day;
    const auto h = duration_cast<hours>(inDay);
    const auto m = duration_cast<minutes>(inDay - h);
    const auto s = duration_cast<seconds>(inDay - h - m);
    const auto micros = (inDay - h - m - s).count();
    char text[48];
    if (micros % 1000 == 0) {
        std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%03lldZ", int(date.year()),
                      unsigned(date.month()), unsigned(date.day()), static_cast<long long>(h.count()),
                      static_cast<long long>(m.count()), static_cast<long long>(s.count()),
                      static_cast<long long>(micros / 1000));
    } else {
        std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%06lldZ", int(date.year()),
                      unsigned(date.month()), unsigned(date.day()), static_cast<long long>(h.count()),
                      static_cast<long long>(m.count()), static_cast<long long>(s.count()),
                      static_cast<long long>(micros));
    }
    return text;
}

std::int64_t offlineStoredSeconds(OfflineInstant instant) {
    return instant.time_since_epoch().count() / 1'000'000;  // integer division cuts toward zero
}

OfflineInstant offlineInstantFromSeconds(std::int64_t seconds) {
    return OfflineInstant{microseconds{seconds * 1'000'000}};
}

OfflineInstant offlineInstantFromMicros(std::int64_t micros) { return OfflineInstant{microseconds{micros}}; }

std::int64_t offlineEpochMicros(OfflineInstant instant) { return instant.time_since_epoch().count(); }

OfflineInstant offlineInstantOf(system_clock::time_point time) { return floor<microseconds>(time); }

}  // namespace norvek::offline
