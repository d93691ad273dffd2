#pragma once

#include <span>
#include <cstdint>
#include <string>

namespace norvek::core {

// The bytes as text when they are well-formed UTF-8 (no overlong forms, surrogates or values
// beyond U+10FFFF); otherwise throws FormatError.
std::string decodeStrictUtf8(std::span<const std::uint8_t> bytes);
bool isStrictUtf8(std::span<const std::uint8_t> bytes);

}  // namespace norvek::core
