#include "core/network/device_connectivity.h"

#include "core/storage/local_integrity.h"

#include <map>
#include <memory>
#include <tuple>

namespace norvek::core {
namespace {

using ConnectionKey = std::tuple<std::string, std::string, std::optional<std::string>, std::optional<std::string>, int>;

ConnectionKey keyOf(const DeviceConnection& connection) {
    return {connection.apiBaseUrl, connectionKeyHash(connection), connection.deviceId, connection.branchId,
            connection.credentialVersion};
}

std::map<ConnectionKey, std::unique_ptr<DeviceConnectivityState>>& states() {
    static auto* map = new std::map<ConnectionKey, std::unique_ptr<DeviceConnectivityState>>();
    return *map;
}

std::int64_t requestCounter = 0;

}  // namespace

std::string_view toString(DeviceReachability reachability) {
    switch (reachability) {
    case DeviceReachability::unknown: return "DeviceReachability.unknown";
    case DeviceReachability::online: return "DeviceReachability.online";
    case DeviceReachability::offline: return "DeviceReachability.offline";
    case DeviceReachability::attention: return "DeviceReachability.attention";
    }
    return "DeviceReachability.unknown";
}

void DeviceConnectivityState::store(DeviceConnectivitySnapshot snapshot) {
    snapshot_ = std::move(snapshot);
    emit changed();
}

DeviceConnectivityState& DeviceConnectivity::stateOf(const DeviceConnection& connection) {
    auto& slot = states()[keyOf(connection)];
    if (!slot) slot = std::make_unique<DeviceConnectivityState>();
    return *slot;
}

std::int64_t DeviceConnectivity::nextRequestNumber() { return ++requestCounter; }

void DeviceConnectivity::received(const DeviceConnection& connection, std::int64_t requestNumber, int statusCode) {
    const DeviceReachability reachability = statusCode == 401 || statusCode == 403 ? DeviceReachability::attention
                                            : statusCode < 500                     ? DeviceReachability::online
                                                                                   : DeviceReachability::offline;
    record(connection, requestNumber, reachability);
}

void DeviceConnectivity::failed(const DeviceConnection& connection, std::int64_t requestNumber) {
    record(connection, requestNumber, DeviceReachability::offline);
}

void DeviceConnectivity::record(const DeviceConnection& connection, std::int64_t requestNumber,
                                DeviceReachability reachability) {
    DeviceConnectivityState& state = stateOf(connection);
    const DeviceConnectivitySnapshot& current = state.snapshot();
    if (requestNumber < current.sequence) return;  // a newer request was already recorded
    state.store({reachability, requestNumber, current.syncedAt});
}

void DeviceConnectivity::snapshotSynced(const DeviceConnection& connection, DeviceConnectivitySnapshot::TimePoint at) {
    DeviceConnectivityState& state = stateOf(connection);
    const DeviceConnectivitySnapshot& current = state.snapshot();
    if (current.syncedAt && at <= *current.syncedAt) return;
    state.store({current.reachability, current.sequence, at});
}

}  // namespace norvek::core
