#include "features/device_sync/catalog_snapshot_sync.h"

#include "features/device_sync/device_sync_exception.h"

namespace norvek::device_sync {

QCoro::Task<catalog::CatalogSnapshotOutcome> syncCatalogSnapshot(std::shared_ptr<catalog::CatalogSnapshotSource> source,
                                                                 bool allowConditional) {
    auto lastStatus = std::make_shared<int>(0);
    bool invalid = false;
    catalog::CatalogSnapshotOutcome outcome;
    try {
        outcome = co_await catalog::requestCatalogSnapshot(source, catalog::CatalogRequester::deviceSync,
                                                           allowConditional, lastStatus);
    } catch (const core::FormatError&) {
        invalid = true;
    }
    if (invalid) {
        if (*lastStatus == 401 || *lastStatus == 403)
            throw DeviceSyncException("Device authorization was denied.", "SYNC_AUTHORIZATION_DENIED");
        throw DeviceSyncException("Sync response was not valid JSON.", "SYNC_RESPONSE_INVALID");
    }
    co_return outcome;
}

}  // namespace norvek::device_sync
