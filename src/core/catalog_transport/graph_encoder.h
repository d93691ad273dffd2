#pragma once

#include "core/catalog_transport/json_data.h"
#include "core/catalog_transport/validated_graph.h"

namespace norvek::catalog {

// Turns a value tree into a compact JSON-DAG graph: untouched lazy views are copied node by node
// from their source graph, everything else is encoded, and equal nodes are stored once. The result
// has passed the same checks as a received document. Throws core::FormatError ("cycle", "depth",
// "nonfinite", the work and node limits, or a validator word); a failed run leaves nothing behind.
ValidatedGraph encodeCurrentGraph(const JsonData& value);

}  // namespace norvek::catalog
