#pragma once

#include <string>

#include "core/catalog_transport/catalog_stock_overlay_v3.h"
#include "core/catalog_transport/json_data.h"
#include "core/catalog_transport/validated_graph.h"

namespace norvek::catalog {

// The static stock of a protocol-3 catalogue definition, known to be in order: every level
// static, of the stock branch, bound to its product, root lists in ascending id order, and no
// stray "inventoryLevels" anywhere.
class StaticStockCoreV3 {
public:
    // Throws core::FormatError("Invalid v3 stock overlay; complete recovery required.").
    StaticStockCoreV3(ValidatedGraph graph, std::string stockBranchId);

    // The current catalogue {"catalog", "managementCatalog"}: every level list merged with the
    // overlay's rows, root lists in the overlay's order. Throws core::FormatError.
    JsonMapPtr hydrate(const CatalogStockOverlayV3& overlay) const;

    const ValidatedGraph& graph() const { return graph_; }
    const std::string& stockBranchId() const { return stockBranchId_; }

private:
    ValidatedGraph graph_;
    std::string stockBranchId_;
};

}  // namespace norvek::catalog
