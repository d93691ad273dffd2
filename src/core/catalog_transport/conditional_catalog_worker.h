#pragma once

#include <qcoro/qcorotask.h>

#include <optional>
#include <string>

#include "core/catalog_transport/conditional_catalog.h"

namespace norvek::catalog {

struct ConditionalCatalogRecord {
    std::string branchId;
    JsonData envelope;
    std::optional<CatalogDefinition> known;
    bool negotiated = false;
    std::string owner;
};

// resolveConditionalCatalogV3 on a background worker. The caller hands the envelope over and does
// not touch it until the task completes.
QCoro::Task<JsonData> resolveConditionalCatalogV3InWorker(ConditionalCatalogRecord record);

}  // namespace norvek::catalog
