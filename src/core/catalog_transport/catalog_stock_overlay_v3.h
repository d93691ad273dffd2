#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/catalog_transport/json_data.h"

namespace norvek::catalog {

// The moving part of every stock level of one branch, sent with each catalogue reply.
class CatalogStockOverlayV3 {
public:
    // One row: its members in wire order.
    using Row = std::vector<std::pair<std::string, JsonData>>;

    // Checks the whole overlay against the terminal's branch; throws core::FormatError
    // ("Invalid v3 stock overlay; complete recovery required.").
    static CatalogStockOverlayV3 parse(const JsonData& value, const std::string& branchId);

    const std::string& branchId() const { return branchId_; }
    // The row with this id, or null.
    const Row* row(const std::string& id) const;
    const std::vector<std::string>& rowIds() const { return rowIds_; }
    const std::vector<std::string>& rootOrder(std::string_view role) const;

private:
    std::string branchId_;
    std::vector<std::string> rowIds_;
    std::unordered_map<std::string, Row> rows_;
    std::map<std::string, std::vector<std::string>, std::less<>> rootOrder_;
};

// Checks the stock of a reply that came without an overlay: every level at the catalogue's
// level places must carry "onHand". Throws core::FormatError.
void validateLegacyStockV3(const JsonData& data);

}  // namespace norvek::catalog
