#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/catalog_transport/catalog_definition.h"
#include "core/catalog_transport/conditional_catalog_data.h"
#include "core/catalog_transport/json_data.h"

namespace norvek::catalog {

// Resolves a protocol-3 snapshot reply into catalogue data: a ConditionalCatalogData when the
// reply carries a definition block (replacing the definition or reusing the held one), otherwise
// the plain data map after the legacy stock check. Throws core::FormatError; changes nothing.
JsonData resolveConditionalCatalogV3(const JsonData& envelope, const std::string& branchId,
                                     const std::optional<CatalogDefinition>& known, bool negotiated,
                                     const std::string& owner);

// The protocol-2 resolver.
JsonData resolveConditionalCatalog(const JsonData& envelope, bool negotiated, const std::string& owner);

// Checks the reply to a complete request. Throws core::FormatError.
void validateCompleteCatalogRecovery(const JsonData& envelope);

}  // namespace norvek::catalog
