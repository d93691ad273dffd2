#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/catalog_transport/catalog_stock_overlay_v3.h"
#include "core/catalog_transport/json_data.h"
#include "core/catalog_transport/static_stock_core_v3.h"
#include "core/catalog_transport/validated_graph.h"

namespace norvek::catalog {

struct CatalogDefinitionOptions {
    int protocolVersion = 2;
    std::optional<std::string> snapshotMac = {};
    std::optional<std::string> stockBranchId = {};
};

// The terminal's verified copy of the static catalogue: both roles with their ten fields, tied
// to the owning terminal and to the validator token the back office issued for exactly this
// content. Immutable; every instance passed every check (also one read back from storage).
class CatalogDefinition {
public:
    // Throws core::FormatError; no half-built definition exists after a failure.
    CatalogDefinition(ValidatedGraph graph, std::string owner, std::string validator,
                      CatalogDefinitionOptions options = {});

    int protocolVersion() const { return protocolVersion_; }
    const std::optional<std::string>& stockBranchId() const { return stockBranchId_; }
    const std::shared_ptr<const StaticStockCoreV3>& staticStockCore() const { return staticStockCore_; }
    const std::string& owner() const { return owner_; }
    const std::string& validator() const { return validator_; }
    const ValidatedGraph& graph() const { return graph_; }
    const std::optional<std::string>& snapshotMac() const { return snapshotMac_; }
    // Bytes it is estimated to hold in memory; device sync keeps at most kMaxRetainedSize.
    std::uint64_t retainedSize() const { return retainedSize_; }
    static constexpr std::uint64_t kMaxRetainedSize = 67'108'864;

    // The content as a lazy map.
    JsonData open() const;
    // The catalogue to use now: the content itself (protocol 2, no overlay) or the static stock
    // hydrated with the overlay (protocol 3). Throws "Missing current v3 stock authority.".
    JsonData openCurrent(const CatalogStockOverlayV3* overlay) const;
    // A copy re-issued under another token of the same core, with an optional snapshot seal.
    // Throws "Retained catalog definition identity changed.".
    CatalogDefinition retainVerifiedGraph(std::optional<std::string> validator = std::nullopt,
                                          std::optional<std::string> snapshotMac = std::nullopt) const;

private:
    int protocolVersion_ = 2;
    std::optional<std::string> stockBranchId_;
    std::shared_ptr<const StaticStockCoreV3> staticStockCore_;
    std::string owner_;
    std::string validator_;
    ValidatedGraph graph_;
    std::optional<std::string> snapshotMac_;
    std::uint64_t retainedSize_ = 0;
};

}  // namespace norvek::catalog
