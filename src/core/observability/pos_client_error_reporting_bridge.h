#pragma once

#include "core/observability/pos_client_error_event.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace norvek::core {

// The process-wide slot through which reported events reach the delivery coordinator.
class PosClientErrorReportingBridge {
public:
    using Reporter = std::function<QCoro::Task<void>(PosClientErrorEvent)>;

    // Starts the installed reporter at once and never waits for it; its failures, at once or
    // later, are swallowed. Without a reporter the event is dropped.
    static void report(PosClientErrorEvent event);

    // Installs `reporter` and answers a token that clears the slot only while it still holds
    // this reporter.
    static std::shared_ptr<const Reporter> install(Reporter reporter);
    static void clearIfInstalled(const std::shared_ptr<const Reporter>& installed);
    static bool hasReporter();
};

}  // namespace norvek::core
