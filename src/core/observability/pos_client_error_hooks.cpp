#include "core/observability/pos_client_error_hooks.h"

#include "core/observability/pos_client_error_event.h"
#include "core/observability/pos_client_error_reporting.h"

#include <QtGlobal>

#include <cstdio>
#include <cstring>
#include <exception>

namespace norvek::core {
namespace {

QtMessageHandler previousHandler = nullptr;
bool installed = false;

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool framework = context.category != nullptr &&
                           (std::strcmp(context.category, "qml") == 0 || std::strcmp(context.category, "js") == 0);
    if (framework && (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)) {
        static thread_local bool reporting = false;
        if (!reporting) {
            reporting = true;
            // The event names the framework's error type, never the text.
            reportPosClientErrorOfType(kPosFrameworkErrorSignal, "QQmlError");
            reporting = false;
        }
    }
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

QCoro::Task<void> reportingFailures(QCoro::Task<void> task) {
    try {
        co_await task;
    } catch (...) {
        reportPosClientError(kPosPlatformErrorSignal, std::current_exception());
    }
}

}  // namespace

void installPosClientErrorHooks() {
    if (installed) return;
    installed = true;
    previousHandler = qInstallMessageHandler(handleMessage);
}

void runReportingFailures(QCoro::Task<void> task) { reportingFailures(std::move(task)); }

}  // namespace norvek::core
