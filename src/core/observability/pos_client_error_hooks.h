#pragma once

#include <qcoro/qcorotask.h>

namespace norvek::core {

// The process-wide error hooks, installed once by the start-up sequence after the release
// configuration was verified and before the first screen: failures the screen framework
// reports (warnings of the "qml" and "js" categories) become framework-error events. The
// previous message handler keeps receiving every message. Installing twice has no further effect.
void installPosClientErrorHooks();

// Runs work that nobody awaits; a failure it raises is reported as "platform_error" (and then
// counts as handled) instead of vanishing.
void runReportingFailures(QCoro::Task<void> task);

}  // namespace norvek::core
