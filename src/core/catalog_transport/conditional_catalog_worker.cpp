#include "core/catalog_transport/conditional_catalog_worker.h"

#include "core/catalog_transport/background_worker.h"

namespace norvek::catalog {

namespace {

struct ResolveRecord {
    ConditionalCatalogRecord record;
    JsonData operator()() const {
        return resolveConditionalCatalogV3(record.envelope, record.branchId, record.known, record.negotiated,
                                           record.owner);
    }
};

}  // namespace

QCoro::Task<JsonData> resolveConditionalCatalogV3InWorker(ConditionalCatalogRecord record) {
    return runInWorker(ResolveRecord{std::move(record)});
}

}  // namespace norvek::catalog
