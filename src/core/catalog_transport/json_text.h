#pragma once

#include <string_view>

#include "core/catalog_transport/json_data.h"

namespace norvek::catalog {

inline constexpr std::string_view kInvalidJsonMessage = "Invalid JSON.";

// Decodes JSON text (with simdjson) into ordinary maps and lists; a repeated key keeps its last
// value. Integers beyond 64-bit signed range read as doubles. Throws core::FormatError.
JsonData decodeJsonText(std::string_view text);

}  // namespace norvek::catalog
