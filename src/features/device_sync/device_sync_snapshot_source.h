#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/catalog_transport/catalog_snapshot_requester.h"
#include "core/device/device_connection.h"
#include "core/network/device_http_transport.h"
#include "features/device_sync/device_sync_local_store.h"

namespace norvek::device_sync {

// Device sync's side of the catalogue snapshot exchange: GET "/devices/settings/snapshot" with the
// device headers, the stored snapshot's revision and the held definition of the connection.
// The store and the transport must outlive every request made through it.
class DeviceSyncSnapshotSource : public catalog::CatalogSnapshotSource {
public:
    static constexpr std::chrono::seconds kRequestLimit{30};

    DeviceSyncSnapshotSource(core::DeviceConnection connection, DeviceSyncLocalStore& store,
                             core::DeviceHttpTransport& transport, std::optional<std::string> entityTag = std::nullopt,
                             std::function<bool()> ownerIsCurrent = {});

    bool ownerIsCurrent() override;
    std::string owner() override { return owner_; }
    std::string branchId() override;
    catalog::SnapshotRevision currentRevision() override { return store_.revisionFor(connection_); }
    QCoro::Task<std::optional<catalog::CatalogDefinition>> loadHeldDefinition() override;
    std::optional<std::string> entityTag() override { return entityTag_; }
    QCoro::Task<catalog::CatalogSnapshotReply> send(catalog::CatalogSnapshotRequest request) override;

private:
    core::DeviceConnection connection_;
    DeviceSyncLocalStore& store_;
    core::DeviceHttpTransport& transport_;
    std::optional<std::string> entityTag_;
    std::function<bool()> ownerIsCurrent_;
    std::string owner_;
};

}  // namespace norvek::device_sync
