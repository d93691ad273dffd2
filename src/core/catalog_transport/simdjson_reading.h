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

// An upper bound of the number of values in the document this thread parsed last.
std::size_t parsedValueBound();

// The document as a flat arena (see JsonArena); reserves room for `valueBound` cells and
// `textBound` characters up front.
JsonArenaPtr decodeJsonArena(simdjson::dom::element root, std::size_t valueBound, std::size_t textBound);

// The scalar of a non-container element; an unsigned integer past the signed range reads as a double.
JsonData scalarOf(simdjson::dom::element element);

}  // namespace norvek::catalog
