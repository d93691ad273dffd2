#include "core/observability/pos_client_error_reporting_bridge.h"

namespace norvek::core {
namespace {

std::shared_ptr<const PosClientErrorReportingBridge::Reporter>& slot() {
    static std::shared_ptr<const PosClientErrorReportingBridge::Reporter> reporter;
    return reporter;
}

// Runs the reporter detached; an error it raises ends here.
QCoro::Task<void> swallowing(std::shared_ptr<const PosClientErrorReportingBridge::Reporter> reporter,
                             PosClientErrorEvent event) {
    try {
        co_await (*reporter)(std::move(event));
    } catch (...) {}
}

}  // namespace

void PosClientErrorReportingBridge::report(PosClientErrorEvent event) {
    const auto reporter = slot();
    if (!reporter) return;
    // The task runs eagerly up to its first wait; dropping the handle leaves it running.
    swallowing(reporter, std::move(event));
}

std::shared_ptr<const PosClientErrorReportingBridge::Reporter> PosClientErrorReportingBridge::install(
    Reporter reporter) {
    slot() = std::make_shared<const Reporter>(std::move(reporter));
    return slot();
}

void PosClientErrorReportingBridge::clearIfInstalled(const std::shared_ptr<const Reporter>& installed) {
    if (slot() == installed) slot().reset();
}

bool PosClientErrorReportingBridge::hasReporter() { return slot() != nullptr; }

}  // namespace norvek::core
