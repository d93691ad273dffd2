#pragma once

#include "core/device/device_connection.h"

#include <QObject>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace norvek::core {

enum class DeviceReachability { unknown, online, offline, attention };

// "DeviceReachability.online" and the like.
std::string_view toString(DeviceReachability reachability);

struct DeviceConnectivitySnapshot {
    using TimePoint = std::chrono::system_clock::time_point;

    DeviceReachability reachability = DeviceReachability::unknown;
    // The number of the request whose outcome set the reachability; 0 before any.
    std::int64_t sequence = 0;
    // The newest successful snapshot sync.
    std::optional<TimePoint> syncedAt;

    bool operator==(const DeviceConnectivitySnapshot&) const = default;
};

// The observable connectivity of one connection. Every stored outcome notifies, even when the
// reachability stays the same.
class DeviceConnectivityState : public QObject {
    Q_OBJECT
public:
    const DeviceConnectivitySnapshot& snapshot() const { return snapshot_; }
    void store(DeviceConnectivitySnapshot snapshot);

signals:
    void changed();

private:
    DeviceConnectivitySnapshot snapshot_;
};

// What the terminal last learned about reaching the back office, per paired connection.
// Requests are numbered when they start; an outcome never overwrites that of a newer request.
// The states live for the process, on the main event loop only.
class DeviceConnectivity {
public:
    // The state of the connection's key (API base address, connection key hash, device id,
    // branch id, credential version), made on first use.
    static DeviceConnectivityState& stateOf(const DeviceConnection& connection);
    // The next number of the process-wide request counter; take it when a request starts.
    static std::int64_t nextRequestNumber();
    // A reply with a status came: 401 and 403 need attention, below 500 online, else offline.
    static void received(const DeviceConnection& connection, std::int64_t requestNumber, int statusCode);
    // The request ended without a reply.
    static void failed(const DeviceConnection& connection, std::int64_t requestNumber);
    // A successful catalogue snapshot sync; the sync time only moves forward.
    static void snapshotSynced(const DeviceConnection& connection, DeviceConnectivitySnapshot::TimePoint at);

private:
    static void record(const DeviceConnection& connection, std::int64_t requestNumber, DeviceReachability reachability);
};

}  // namespace norvek::core
