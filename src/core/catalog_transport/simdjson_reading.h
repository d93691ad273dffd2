#pragma once

#include <simdjson.h>

#include <string_view>

#include "core/catalog_transport/json_arena.h"
#include "core/catalog_transport/json_data.h"
#include "core/catalog_transport/json_text.h"

// Shared by the readers that take simdjson's DOM; kept out of the public headers because
// simdjson's header is large.
namespace norvek::catalog {

// Parses with this thread's parser, whose buffers are kept from one document to the next; the
// element is valid until the thread parses again. A padded text is read in place. An integer
// beyond 64 bits reads as a double. Throws core::FormatError("Invalid JSON.").
simdjson::dom::element parseJsonText(JsonText text);

// The document this thread parsed last (what parseJsonText's element belongs to).
const simdjson::dom::document& parsedDocument();

// The parsed document as a flat arena (see JsonArena), with room for `textBound` characters of
// text: the parsed text's length bounds them.
JsonArenaPtr decodeJsonArena(const simdjson::dom::document& document, std::size_t textBound);

// The scalar of a non-container element; an unsigned integer past the signed range reads as a double.
JsonData scalarOf(simdjson::dom::element element);

}  // namespace norvek::catalog
