#pragma once

#include <string>

#include "core/catalog_transport/json_data.h"
#include "core/catalog_transport/validated_graph.h"

namespace norvek::catalog {

// Compact JSON text in map order; numbers through the shared JSON number writer. Throws
// core::FormatError for a number that is not finite.
std::string encodeJsonText(const JsonData& value);

// The graph as a JSON-DAG document: {"format", "version", "root", "nodes"} in that order.
std::string graphDocumentJson(const ValidatedGraph& graph);

}  // namespace norvek::catalog
