#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/catalog_transport/json_data.h"

namespace norvek::catalog {

inline constexpr std::string_view kInvalidJsonMessage = "Invalid JSON.";

// Bytes the parser may read past the end of a text it reads in place.
inline constexpr std::size_t kJsonTextPadding = 64;

// JSON text to decode. A std::string whose capacity leaves kJsonTextPadding bytes after the text
// is read in place; any other text is copied first.
struct JsonText {
    JsonText(const std::string& s) : text(s), padded(s.capacity() - s.size() >= kJsonTextPadding) {}
    JsonText(std::string_view s) : text(s) {}
    JsonText(const char* s) : text(s) {}

    std::string_view text;
    bool padded = false;
};

// The text in a string with room for the padding, so that decoding it copies nothing. Read a
// large reply body into one of these once.
std::string paddedJsonText(std::string_view text);

// Decodes JSON text (with simdjson) into ordinary maps and lists; a repeated key keeps its last
// value. Integers beyond 64-bit signed range read as doubles. Throws core::FormatError.
JsonData decodeJsonText(JsonText text);

}  // namespace norvek::catalog
