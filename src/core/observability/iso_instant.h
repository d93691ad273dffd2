#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace norvek::core {

using IsoInstant = std::chrono::sys_time<std::chrono::microseconds>;

// "2026-03-01T09:15:02.118Z"; three more digits when the microseconds are not zero
// ("2026-03-01T09:15:02.118250Z").
std::string isoUtcInstantText(IsoInstant instant);

// Reads an ISO-8601 date or date-time: "T", "t" or a blank between date and time, optional
// seconds and fraction (microsecond precision; further digits are cut), and "Z" or an offset
// such as "+02:00", "+0200" or "+02". A text without zone is this machine's local time. Dates
// and times out of range are refused. None when the text does not parse or is longer than
// kMaxIsoInstantLength. Linear in the text, never recursive: it reads outside input.
inline constexpr std::size_t kMaxIsoInstantLength = 64;
std::optional<IsoInstant> parseIsoInstant(std::string_view text);

IsoInstant isoInstantOf(std::chrono::system_clock::time_point time);

}  // namespace norvek::core
