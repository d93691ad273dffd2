#pragma once

#include <qcoro/qcorotask.h>

#include <memory>

#include "core/catalog_transport/catalog_snapshot_requester.h"

namespace norvek::device_sync {

// Device sync's catalogue part of a snapshot sync: the requesting side's rules for device sync,
// with a final format error reported as the sync failure "Sync response was not valid JSON."
// ("SYNC_RESPONSE_INVALID"), or "Device authorization was denied." ("SYNC_AUTHORIZATION_DENIED")
// when the back office answered 401 or 403. An owner change passes through unchanged.
QCoro::Task<catalog::CatalogSnapshotOutcome> syncCatalogSnapshot(std::shared_ptr<catalog::CatalogSnapshotSource> source,
                                                                 bool allowConditional);

}  // namespace norvek::device_sync
