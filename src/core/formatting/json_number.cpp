#include "core/formatting/json_number.h"

#include "core/common/pos_exception.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace norvek::core {

std::string shortestDoubleText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) return std::signbit(value) ? "-0.0" : "0.0";

    // Shortest round-trip digits in scientific form: d[.ddd]e±XX.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto ePos = scientific.find('e');
    std::string digits;
    for (char ch : scientific.substr(0, ePos)) {
        if (ch != '.') digits.push_back(ch);
    }
    int exponent = 0;
    const auto exponentText = scientific.substr(ePos + 1);
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    // value = 0.digits × 10^n
    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1;
    std::string text = value < 0 ? "-" : "";
    if (k <= n && n <= 21) {
        text += digits;
        text.append(static_cast<std::size_t>(n - k), '0');
        text += ".0";
    } else if (0 < n && n <= 21) {
        text += digits.substr(0, static_cast<std::size_t>(n));
        text += '.';
        text += digits.substr(static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-n), '0');
        text += digits;
    } else {
        text += digits[0];
        if (k > 1) {
            text += '.';
            text += digits.substr(1);
        }
        text += 'e';
        text += n - 1 >= 0 ? '+' : '-';
        text += std::to_string(std::abs(n - 1));
    }
    return text;
}

std::string integerText(std::int64_t value) { return std::to_string(value); }
std::string integerText(std::uint64_t value) { return std::to_string(value); }

std::string jsonNumberText(double value) {
    if (!std::isfinite(value)) throw FormatError("JSON numbers must be finite.");
    return shortestDoubleText(value);
}

}  // namespace norvek::core
