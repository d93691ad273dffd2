#include "features/device_sync/device_sync_snapshot_source.h"

#include "core/catalog_transport/json_text.h"
#include "features/device_sync/catalog_definition_owner.h"

namespace norvek::device_sync {

DeviceSyncSnapshotSource::DeviceSyncSnapshotSource(core::DeviceConnection connection, DeviceSyncLocalStore& store,
                                                   core::DeviceHttpTransport& transport,
                                                   std::optional<std::string> entityTag,
                                                   std::function<bool()> ownerIsCurrent)
    : connection_(std::move(connection)),
      store_(store),
      transport_(transport),
      entityTag_(std::move(entityTag)),
      ownerIsCurrent_(std::move(ownerIsCurrent)),
      owner_(catalogDefinitionOwner(connection_)) {}

bool DeviceSyncSnapshotSource::ownerIsCurrent() { return !ownerIsCurrent_ || ownerIsCurrent_(); }

std::string DeviceSyncSnapshotSource::branchId() {
    const auto& branch = connection_.branchId;
    if (!branch) return {};
    const auto begin = branch->find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    return branch->substr(begin, branch->find_last_not_of(" \t\r\n") - begin + 1);
}

QCoro::Task<std::optional<catalog::CatalogDefinition>> DeviceSyncSnapshotSource::loadHeldDefinition() {
    return store_.loadCurrentCatalogDefinition(connection_);
}

QCoro::Task<catalog::CatalogSnapshotReply> DeviceSyncSnapshotSource::send(catalog::CatalogSnapshotRequest request) {
    core::HttpRequest http;
    http.method = "GET";
    http.url = core::deviceApiUri(connection_, "/devices/settings/snapshot");
    http.headers["X-API-Key"] = connection_.apiKey;
    http.headers["X-Device-Type"] = connection_.deviceType;
    http.headers["X-Device-Credential-Version"] = std::to_string(connection_.credentialVersion);
    for (auto& [name, value] : request.headers) http.headers[name] = value;
    core::HttpSendOptions options;
    options.headerTimeout = kRequestLimit;
    options.bodyTimeout = kRequestLimit;
    auto response = co_await transport_.send(std::move(http), std::move(options));
    catalog::CatalogSnapshotReply reply;
    reply.status = response.statusCode;
    reply.transport = response.header("x-norvek-settings-transport");
    // Read once into room the JSON parser can read in place.
    reply.body = catalog::paddedJsonText(std::string_view(response.body.constData(), response.body.size()));
    co_return reply;
}

}  // namespace norvek::device_sync
