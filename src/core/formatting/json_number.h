#pragma once

#include <cstdint>
#include <string>

namespace norvek::core {

// The one way numbers become text wherever a JSON writer's output is hashed, signed, tagged,
// exported or compared: the shortest decimal that reads back as the same double, with ".0" on
// a whole value ("100.0"), and an exponent below 1e-6 or from 1e21 in magnitude ("1e-7",
// "1.5e+21"). Not finite: "NaN", "Infinity", "-Infinity".
std::string shortestDoubleText(double value);

// Integers are written as plain decimal digits.
std::string integerText(std::int64_t value);
std::string integerText(std::uint64_t value);

// A number as a JSON writer writes it; throws FormatError for a value that is not finite,
// which JSON cannot carry.
std::string jsonNumberText(double value);
inline std::string jsonNumberText(std::int64_t value) { return integerText(value); }
inline std::string jsonNumberText(std::uint64_t value) { return integerText(value); }

// For a JSON value holding a number (nlohmann::json or ordered_json): integers as digits,
// reals as shortestDoubleText.
template <class Json>
std::string jsonNumberTextOf(const Json& number) {
    if (number.is_number_unsigned()) return integerText(number.template get<std::uint64_t>());
    if (number.is_number_integer()) return integerText(number.template get<std::int64_t>());
    return jsonNumberText(number.template get<double>());
}

}  // namespace norvek::core
