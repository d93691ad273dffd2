#pragma once

#include "core/common/pos_exception.h"
#include "core/device/device_connection.h"
#include "core/observability/pos_client_error_event.h"

#include <QUrl>
#include <qcoro/qcorotask.h>

#include <chrono>

namespace norvek::core {

// The back office did not take a client error event; never shown to the user.
class PosClientErrorDeliveryException : public PosException {
public:
    explicit PosClientErrorDeliveryException(std::string message, QUrl url = {})
        : PosException(std::move(message)), url_(std::move(url)) {}
    const QUrl& url() const { return url_; }

private:
    QUrl url_;
};

// Sends one event to the back office.
class PosClientErrorClient {
public:
    virtual ~PosClientErrorClient() = default;
    // Completes when the back office accepted the event (a duplicate counts); fails otherwise.
    virtual QCoro::Task<void> report(PosClientErrorEvent event) = 0;
};

// POST "/devices/telemetry/client-errors" with its own short-lived HTTP client: 5 seconds to
// connect, for the head and between body chunks; at most 16384 bytes of answer; 202 expected.
class HttpPosClientErrorClient final : public PosClientErrorClient {
public:
    static constexpr std::chrono::milliseconds kTimeout{5000};
    static constexpr qint64 kMaximumResponseBytes = 16384;
    static constexpr char kPath[] = "/devices/telemetry/client-errors";

    explicit HttpPosClientErrorClient(DeviceConnection connection);
    QCoro::Task<void> report(PosClientErrorEvent event) override;

private:
    DeviceConnection connection_;
};

}  // namespace norvek::core
