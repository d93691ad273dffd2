#include "core/observability/pos_client_error_delivery.h"

#include <QPromise>
#include <qcoro/qcorofuture.h>

#include <algorithm>

namespace norvek::core {
namespace {

QCoro::Task<void> completionOf(QFuture<void> future) { co_await future; }

}  // namespace

struct PosClientErrorDeliveryCoordinator::ChainLink {
    std::function<QCoro::Task<void>()> work;
    QPromise<void> promise;
};

PosClientErrorDeliveryCoordinator::PosClientErrorDeliveryCoordinator(StoreFactory storeFactory,
                                                                     ClientFactory clientFactory)
    : storeFactory_(std::move(storeFactory)), clientFactory_(std::move(clientFactory)) {}

PosClientErrorDeliveryCoordinator::ClientFactory PosClientErrorDeliveryCoordinator::httpClients() {
    return [](const DeviceConnection& connection) { return std::make_shared<HttpPosClientErrorClient>(connection); };
}

PosClientErrorDeliveryCoordinator::StoreFactory PosClientErrorDeliveryCoordinator::fileStores(
    std::shared_ptr<offline::OfflineDeviceKeySource> keyStore, std::optional<QString> directoryOverride) {
    return [keyStore, directoryOverride](const DeviceConnection& connection) {
        return std::make_shared<FilePosClientErrorQueueStore>(connection, keyStore, directoryOverride);
    };
}

std::string PosClientErrorDeliveryCoordinator::deviceScope(const DeviceConnection& connection) {
    return nlohmann::json::array({connection.deviceId.value_or(""), connection.businessId.value_or(""),
                                  connection.branchId.value_or(""), normalisedDeviceApiBaseUrl(connection.apiBaseUrl),
                                  connection.deviceType})
        .dump();
}

PosClientErrorReportingBridge::Reporter PosClientErrorDeliveryCoordinator::reporter() {
    return [this](PosClientErrorEvent event) { return record(std::move(event)); };
}

bool PosClientErrorDeliveryCoordinator::stillBound(std::uint64_t generation) const {
    return boundConnection_.has_value() && bindGeneration_ == generation;
}

bool PosClientErrorDeliveryCoordinator::boundToScopeOf(const DeviceConnection& connection) const {
    return boundConnection_ && deviceScope(*boundConnection_) == deviceScope(connection);
}

QFuture<void> PosClientErrorDeliveryCoordinator::enqueue(std::function<QCoro::Task<void>()> work) {
    auto link = std::make_shared<ChainLink>();
    link->work = std::move(work);
    link->promise.start();
    QFuture<void> completion = link->promise.future();
    chain_.push_back(std::move(link));
    if (!chainRunning_) runChain();  // detached: it runs until the chain is empty
    return completion;
}

QCoro::Task<void> PosClientErrorDeliveryCoordinator::runChain() {
    chainRunning_ = true;
    while (!chain_.empty()) {
        auto link = chain_.front();
        chain_.pop_front();
        // A failure belongs to the caller of that step; the chain itself goes on.
        try {
            co_await link->work();
        } catch (...) {
            link->promise.setException(std::current_exception());
        }
        link->promise.finish();
    }
    chainRunning_ = false;
}

QFuture<void> PosClientErrorDeliveryCoordinator::scheduleDrain() {
    return enqueue([this] { return drain(); });
}

QCoro::Task<void> PosClientErrorDeliveryCoordinator::record(PosClientErrorEvent event) {
    pendingEvents_.push_back(std::move(event));
    if (pendingEvents_.size() > kMaximumEvents) {
        // Drop the oldest event that is not being sent.
        const bool firstInFlight = inFlightEventId_ && pendingEvents_.front().eventId == *inFlightEventId_;
        pendingEvents_.erase(pendingEvents_.begin() + (firstInFlight ? 1 : 0));
    }
    return completionOf(scheduleDrain());
}

QCoro::Task<void> PosClientErrorDeliveryCoordinator::bind(DeviceConnection connection) {
    if (boundConnection_ && deviceScope(*boundConnection_) != deviceScope(connection)) {
        pendingEvents_.clear();
        queueStore_.reset();
        loadedScope_.reset();
    }
    boundConnection_ = std::move(connection);
    ++bindGeneration_;
    return completionOf(scheduleDrain());
}

void PosClientErrorDeliveryCoordinator::unbind() {
    boundConnection_.reset();
    ++bindGeneration_;
    pendingEvents_.clear();
    queueStore_.reset();
    loadedScope_.reset();
    inFlightEventId_.reset();
}

QCoro::Task<void> PosClientErrorDeliveryCoordinator::clear() {
    if (boundConnection_) return clearForConnection(*boundConnection_);
    unbind();
    return completionOf(enqueue([]() -> QCoro::Task<void> { co_return; }));
}

QCoro::Task<void> PosClientErrorDeliveryCoordinator::clearForConnection(DeviceConnection connection) {
    const bool same = boundToScopeOf(connection);
    std::shared_ptr<PosClientErrorQueueStore> store = same && queueStore_ ? queueStore_ : storeFactory_(connection);
    if (same) unbind();
    return completionOf(enqueue([store] { return store->clear(); }));
}

QCoro::Task<bool> PosClientErrorDeliveryCoordinator::persistPending() {
    if (!queueStore_) co_return false;
    const auto store = queueStore_;
    try {
        co_await store->save(pendingEvents_);
        co_return true;
    } catch (...) {
        loadedScope_.reset();
        co_return false;
    }
}

QCoro::Task<bool> PosClientErrorDeliveryCoordinator::loadDurableQueue(DeviceConnection connection,
                                                                      std::uint64_t generation) {
    const std::string scope = deviceScope(connection);
    if (loadedScope_ == scope && queueStore_) co_return true;
    const auto store = storeFactory_(connection);
    try {
        const auto stored = co_await store->load();
        if (!stillBound(generation)) co_return false;
        std::vector<PosClientErrorEvent> merged = stored;
        for (const auto& event : pendingEvents_) {
            const bool known = std::any_of(stored.begin(), stored.end(),
                                           [&](const PosClientErrorEvent& s) { return s.eventId == event.eventId; });
            if (!known) merged.push_back(event);
        }
        if (merged.size() > kMaximumEvents) merged.erase(merged.begin(), merged.end() - kMaximumEvents);
        pendingEvents_ = std::move(merged);
        queueStore_ = store;
        if (!co_await persistPending()) co_return false;
        loadedScope_ = scope;
        co_return true;
    } catch (...) {
        // A damaged or foreign queue stops delivery for this scope until it is cleared.
        queueStore_ = store;
        loadedScope_.reset();
        co_return false;
    }
}

QCoro::Task<void> PosClientErrorDeliveryCoordinator::drain() {
    if (!boundConnection_) co_return;
    const DeviceConnection connection = *boundConnection_;
    const std::uint64_t generation = bindGeneration_;
    if (!co_await loadDurableQueue(connection, generation) || !stillBound(generation)) co_return;
    if (!co_await persistPending()) co_return;
    const auto client = clientFactory_(connection);
    while (!pendingEvents_.empty() && stillBound(generation)) {
        const PosClientErrorEvent event = pendingEvents_.front();
        inFlightEventId_ = event.eventId;
        std::exception_ptr failure;
        try {
            co_await client->report(event);
        } catch (...) {
            failure = std::current_exception();
        }
        inFlightEventId_.reset();
        if (failure) {
            // The event stays first; the next record or bind tries again.
            if (boundToScopeOf(connection)) co_await persistPending();
            std::rethrow_exception(failure);
        }
        if (!boundToScopeOf(connection)) co_return;
        std::erase_if(pendingEvents_, [&](const PosClientErrorEvent& e) { return e.eventId == event.eventId; });
        if (!co_await persistPending()) {
            // The file still holds the event: keep memory matching it, so it is sent again.
            if (pendingEvents_.size() >= kMaximumEvents) pendingEvents_.pop_back();
            pendingEvents_.insert(pendingEvents_.begin(), event);
            co_return;
        }
    }
}

}  // namespace norvek::core
