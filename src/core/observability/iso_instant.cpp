#include "core/observability/iso_instant.h"

#include <QDateTime>
#include <QTimeZone>

#include <cstdint>
#include <cstdio>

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

namespace {

// Reads the text left to right without backtracking: every optional part begins with a
// character that no other part may begin with, so the first reading is the only one.
class InstantScanner {
public:
    explicit InstantScanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return at_ == text_.size(); }
    bool peek(std::string_view choices) const { return !atEnd() && choices.find(text_[at_]) != std::string_view::npos; }
    bool skip(std::string_view choices) {
        if (!peek(choices)) return false;
        ++at_;
        return true;
    }
    bool peekDigits(std::size_t count) const {
        if (text_.size() - at_ < count) return false;
        for (std::size_t i = 0; i < count; ++i) {
            if (!isDigit(text_[at_ + i])) return false;
        }
        return true;
    }
    // Exactly `count` digits as a number, or nullopt (nothing consumed).
    std::optional<int> digits(std::size_t count) {
        if (!peekDigits(count)) return std::nullopt;
        int value = 0;
        for (std::size_t i = 0; i < count; ++i) value = value * 10 + (text_[at_++] - '0');
        return value;
    }
    // An optional separator followed by exactly two digits; nothing consumed without them.
    std::optional<int> twoDigitsAfter(char separator) {
        const std::size_t start = at_;
        if (!atEnd() && text_[at_] == separator) ++at_;
        if (auto value = digits(2)) return value;
        at_ = start;
        return std::nullopt;
    }
    // One or more digits; the first six as microseconds, the rest cut.
    std::optional<std::int64_t> fraction() {
        if (!peekDigits(1)) return std::nullopt;
        std::int64_t micros = 0;
        std::size_t count = 0;
        for (; !atEnd() && isDigit(text_[at_]); ++at_, ++count) {
            if (count < 6) micros = micros * 10 + (text_[at_] - '0');
        }
        for (; count < 6; ++count) micros *= 10;
        return micros;
    }

private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<IsoInstant> parseIsoInstant(std::string_view text) {
    // Outside texts (replies, stored records) may be of any length; no instant is this long.
    if (text.size() > kMaxIsoInstantLength) return std::nullopt;
    InstantScanner scan(text);
    const auto yearNumber = scan.digits(4);
    if (!yearNumber) return std::nullopt;
    scan.skip("-");
    const auto monthNumber = scan.digits(2);
    if (!monthNumber) return std::nullopt;
    scan.skip("-");
    const auto dayNumber = scan.digits(2);
    if (!dayNumber) return std::nullopt;

    int hour = 0, minute = 0, second = 0;
    std::int64_t micros = 0;
    enum class Zone { local, utc, offset } zone = Zone::local;
    int sign = 1, offsetHours = 0, offsetMinutes = 0;
    if (scan.skip("Tt ")) {
        const auto h = scan.digits(2);
        if (!h) return std::nullopt;
        hour = *h;
        if (const auto m = scan.twoDigitsAfter(':')) {
            minute = *m;
            if (const auto s = scan.twoDigitsAfter(':')) {
                second = *s;
                if (scan.peek(".,")) {
                    scan.skip(".,");
                    const auto f = scan.fraction();
                    if (!f) return std::nullopt;
                    micros = *f;
                }
            }
        }
        const bool blank = scan.skip(" ");  // only ever before a zone
        if (scan.skip("zZ")) {
            zone = Zone::utc;
        } else if (scan.peek("+-")) {
            sign = scan.peek("-") ? -1 : 1;
            scan.skip("+-");
            const auto oh = scan.digits(2);
            if (!oh) return std::nullopt;
            offsetHours = *oh;
            if (const auto om = scan.twoDigitsAfter(':')) offsetMinutes = *om;
            zone = Zone::offset;
        } else if (blank) {
            return std::nullopt;
        }
    }
    if (!scan.atEnd()) return std::nullopt;

    const year_month_day date{year{*yearNumber}, month{unsigned(*monthNumber)}, day{unsigned(*dayNumber)}};
    if (!date.ok()) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const auto wall = sys_days{date} + hours{hour} + minutes{minute} + seconds{second} + microseconds{micros};
    if (zone == Zone::utc) return IsoInstant{wall};
    if (zone == Zone::offset) {
        if (offsetHours > 23 || offsetMinutes > 59) return std::nullopt;
        const auto offset = hours{offsetHours} + minutes{offsetMinutes};
        return IsoInstant{sign > 0 ? wall - offset : wall + offset};
    }
    // No zone: the wall time of this machine's zone.
    const QDateTime local(QDate(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day()))),
                          QTime(hour, minute, second), Qt::LocalTime);
    if (!local.isValid()) return std::nullopt;
    return IsoInstant{milliseconds{local.toMSecsSinceEpoch()} + microseconds{micros}};
}

IsoInstant isoInstantOf(system_clock::time_point time) { return floor<microseconds>(time); }

}  // namespace norvek::core
