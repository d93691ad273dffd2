#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>

namespace norvek::core {

// Containers inside containers that a received or stored document may hold; the canonical
// writer and simdjson stop at the same depth. nlohmann parses deeper text, but copying or
// dumping such a value recurses once per level and overflows the stack.
constexpr std::size_t kMaxJsonDepth = 1024;

// Parse text that an outsider could have written (a reply, a file). Throws FormatError for
// malformed text and for text nesting deeper than kMaxJsonDepth, so a caller treats both alike.
nlohmann::json parseBoundedJson(std::string_view text);
nlohmann::ordered_json parseBoundedOrderedJson(std::string_view text);

}  // namespace norvek::core
