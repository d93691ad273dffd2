#pragma once

#include <string>

#include "core/catalog_transport/validated_graph.h"

namespace norvek::catalog {

// The content hash the back office puts in a catalogue validator token: a Merkle SHA-256 over
// the expanded value (shared nodes hashed once), as 43 characters of unpadded base64url.
// Throws core::FormatError("Unsupported issued JSON core: <bound>"). Pure; safe in a worker.
std::string issuedCatalogCoreHash(const ValidatedGraph& graph);

}  // namespace norvek::catalog
