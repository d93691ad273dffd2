#pragma once

#include "core/device/device_connection.h"
#include "core/observability/http_pos_client_error_client.h"
#include "core/observability/pos_client_error_event.h"
#include "core/observability/pos_client_error_reporting_bridge.h"
#include "core/observability/pos_client_error_store.h"
#include "core/storage/offline_device_keys.h"

#include <QFuture>
#include <qcoro/qcorotask.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace norvek::core {

// Keeps recorded client error events of one device scope in a short queue mirrored into the
// encrypted queue file and delivers them one at a time. No timer, no retry loop: delivery runs
// when an event is recorded and when a connection is bound. Drains and clears run one after
// another on one chain. Main event loop only; the coordinator must outlive its drains (the
// application keeps one for the process).
class PosClientErrorDeliveryCoordinator {
public:
    static constexpr std::size_t kMaximumEvents = 20;

    using ClientFactory = std::function<std::shared_ptr<PosClientErrorClient>(const DeviceConnection&)>;
    using StoreFactory = std::function<std::shared_ptr<PosClientErrorQueueStore>(const DeviceConnection&)>;

    explicit PosClientErrorDeliveryCoordinator(StoreFactory storeFactory, ClientFactory clientFactory = httpClients());
    PosClientErrorDeliveryCoordinator(const PosClientErrorDeliveryCoordinator&) = delete;
    PosClientErrorDeliveryCoordinator& operator=(const PosClientErrorDeliveryCoordinator&) = delete;

    static ClientFactory httpClients();
    // The queue file of each connection, sealed with the keys of `keyStore`.
    static StoreFactory fileStores(std::shared_ptr<offline::OfflineDeviceKeySource> keyStore,
                                   std::optional<QString> directoryOverride = std::nullopt);

    QCoro::Task<void> record(PosClientErrorEvent event);
    QCoro::Task<void> bind(DeviceConnection connection);
    void unbind();
    QCoro::Task<void> clear();
    QCoro::Task<void> clearForConnection(DeviceConnection connection);

    // What the reporting bridge calls: `record` of this coordinator.
    PosClientErrorReportingBridge::Reporter reporter();

    const std::vector<PosClientErrorEvent>& pendingEvents() const { return pendingEvents_; }
    const std::optional<std::string>& inFlightEventId() const { return inFlightEventId_; }

    // JSON text of [device id, business id, branch id, normalised base address, device type].
    static std::string deviceScope(const DeviceConnection& connection);

private:
    struct ChainLink;

    QFuture<void> enqueue(std::function<QCoro::Task<void>()> work);
    QCoro::Task<void> runChain();
    QFuture<void> scheduleDrain();
    QCoro::Task<void> drain();
    QCoro::Task<bool> loadDurableQueue(DeviceConnection connection, std::uint64_t generation);
    QCoro::Task<bool> persistPending();
    bool stillBound(std::uint64_t generation) const;
    bool boundToScopeOf(const DeviceConnection& connection) const;

    StoreFactory storeFactory_;
    ClientFactory clientFactory_;
    std::vector<PosClientErrorEvent> pendingEvents_;
    std::optional<DeviceConnection> boundConnection_;
    std::uint64_t bindGeneration_ = 0;  // a new value for every bind and unbind: "the very same binding"
    std::shared_ptr<PosClientErrorQueueStore> queueStore_;
    std::optional<std::string> loadedScope_;
    std::optional<std::string> inFlightEventId_;
    std::deque<std::shared_ptr<ChainLink>> chain_;
    bool chainRunning_ = false;
};

}  // namespace norvek::core
