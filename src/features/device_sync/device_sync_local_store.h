#pragma once

#include <qcoro/qcorotask.h>

#include <QString>

#include <list>
#include <optional>
#include <string>
#include <utility>

#include "core/catalog_transport/catalog_definition.h"
#include "core/catalog_transport/conditional_catalog_data.h"
#include "core/device/device_connection.h"

namespace norvek::device_sync {

// Device sync's stored state per connection: the revision of the stored snapshot and, beside it,
// the verified catalogue definition cache (a sealed record plus the definition's JSON-DAG document).
class DeviceSyncLocalStore {
public:
    static constexpr std::size_t kMaxRevisions = 256;

    explicit DeviceSyncLocalStore(QString directory);

    // The current revision token of the connection's stored snapshot, compared by identity.
    catalog::SnapshotRevision revisionFor(const core::DeviceConnection& connection);
    // Called whenever the stored snapshot changes: a new token replaces the old one.
    catalog::SnapshotRevision noteSnapshotChanged(const core::DeviceConnection& connection);

    // Writes the definition beside the stored snapshot. Throws on a failed write.
    void storeCatalogDefinition(const core::DeviceConnection& connection, const catalog::CatalogDefinition& definition);

    // The held definition, read and checked again on a worker; none when the owner data is
    // incomplete, nothing is stored, or any read or check fails. Never fails itself.
    QCoro::Task<std::optional<catalog::CatalogDefinition>> loadCurrentCatalogDefinition(
        core::DeviceConnection connection);

private:
    QString recordPath(const core::DeviceConnection& connection) const;
    QString graphPath(const core::DeviceConnection& connection) const;

    QString directory_;
    // Least recently used first.
    std::list<std::pair<std::string, catalog::SnapshotRevision>> revisions_;
};

}  // namespace norvek::device_sync
