#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace norvek::core {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(std::string_view text);
std::string textOf(std::span<const std::uint8_t> bytes);

// Standard alphabet with padding.
std::string base64Encode(std::span<const std::uint8_t> bytes);
// Refuses anything but canonical padded standard base64.
std::optional<Bytes> base64Decode(std::string_view text);

// URL-safe alphabet without padding.
std::string base64UrlEncode(std::span<const std::uint8_t> bytes);
// Refuses padding, foreign characters and non-canonical trailing bits.
std::optional<Bytes> base64UrlDecode(std::string_view text);

std::string hexLower(std::span<const std::uint8_t> bytes);
std::optional<Bytes> hexDecode(std::string_view text);

Bytes sha256(std::span<const std::uint8_t> bytes);
Bytes hmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message);

// From the operating system's secure random source; throws std::runtime_error when it fails.
Bytes secureRandomBytes(std::size_t count);

// Compares in time that depends only on the lengths.
bool constantTimeEquals(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);

}  // namespace norvek::core
