#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace norvek::offline {

// An instant in UTC with the microsecond precision the outbox keeps.
using OfflineInstant = std::chrono::sys_time<std::chrono::microseconds>;

// ISO-8601 UTC text: milliseconds always, three more digits when the instant has microseconds
// beyond them ("2024-03-05T14:07:09.120Z", "2024-03-05T14:07:09.120456Z").
std::string offlineInstantText(OfflineInstant instant);

// Whole seconds since the epoch as the replica stores date-times: the fraction cut toward zero
// (-1.5 s gives -1).
std::int64_t offlineStoredSeconds(OfflineInstant instant);
OfflineInstant offlineInstantFromSeconds(std::int64_t seconds);
OfflineInstant offlineInstantFromMicros(std::int64_t micros);
std::int64_t offlineEpochMicros(OfflineInstant instant);

OfflineInstant offlineInstantOf(std::chrono::system_clock::time_point time);

}  // namespace norvek::offline
