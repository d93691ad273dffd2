#pragma once

#include <simdjson.h>

#include <string_view>

#include "core/catalog_transport/json_data.h"

// Shared by the readers that take simdjson's DOM; kept out of the public headers because
// simdjson's header is large.
namespace norvek::catalog {

// Parses with the parser's own buffers; throws core::FormatError("Invalid JSON.").
simdjson::dom::element parseJsonText(simdjson::dom::parser& parser, std::string_view text);

// The scalar of a non-container element; an unsigned integer past the signed range reads as a double.
JsonData scalarOf(simdjson::dom::element element);

}  // namespace norvek::catalog
