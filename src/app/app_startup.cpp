#include "app/app_startup.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickView>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

#include "core/config/pos_release_config.h"
#include "core/observability/pos_client_error_hooks.h"
#include "core/offline/security/offline_native_crypto.h"
#include "core/platform/host_messenger.h"
#include "core/platform/platform_channel_exception.h"
#include "core/platform/pos_app_window.h"
#include "engine/app_engine.h"
#include "norvek_release_inputs.h"
#include "shared/design_system/pos_design_system.h"

namespace norvek::app {

namespace {

QStringList& arguments() {
    static QStringList list;
    return list;
}

#if NORVEK_DEVELOPMENT_HOOKS
// Hooks for the end-to-end test of the host program, off unless their variable is set:
// NORVEK_APP_ARGUMENTS_FILE names a file that receives the arguments as a JSON array of
// texts; NORVEK_APP_CLOSE_AFTER_FIRST_FRAME=1 closes the window through the host's window
// channel once the first frame is drawn.
void writeArgumentsFile() {
    const QString path = qEnvironmentVariable("NORVEK_APP_ARGUMENTS_FILE");
    if (path.isEmpty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& a : arguments()) list.push_back(a.toStdString());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(QByteArray::fromStdString(list.dump()));
}

QCoro::Task<void> closeWindow() {
    try {
        co_await core::PosAppWindow().close();
    } catch (const core::PlatformChannelException& e) {
        std::fprintf(stderr, "app: closing the window failed: %s (%s)\n", e.userMessage().c_str(), e.code().c_str());
    }
}

void closeAfterFirstFrame(QQuickView& view) {
    if (qEnvironmentVariable("NORVEK_APP_CLOSE_AFTER_FIRST_FRAME") != "1") return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [connection] {
            QObject::disconnect(*connection);
            QTimer::singleShot(0, [] { closeWindow(); });
        },
        Qt::QueuedConnection);
}
#endif

// Runs the cipher's known-answer test off the UI thread; a failure is only reported, the
// offline paths refuse the native cipher on their own.
QCoro::Task<void> probeNativeCipher() {
    auto probe = QtConcurrent::run([] { return offline::OfflineNativeCrypto::isAvailableInThisWorker(); });
    const bool available = co_await probe;
    if (!available && offline::OfflineNativeCrypto::supportsDefaultProvider()) {
        throw offline::OfflineNativeCryptoException("The native cipher failed its self-test.");
    }
}

}  // namespace

const QStringList& applicationArguments() { return arguments(); }

bool runStartupSteps() {
    try {
        core::PosReleaseConfig::verifyForStartup();
    } catch (const core::PosReleaseConfigurationError& e) {
        std::fprintf(stderr, "%s\n", e.userMessage().c_str());
        return false;
    }
    core::installPosClientErrorHooks();
    core::runReportingFailures(probeNativeCipher());
    return true;
}

int startApplication(engine::AppEngine& engine) {
    arguments().clear();
    for (const auto& a : engine.entrypointArguments())
        arguments().append(QString::fromUtf8(a.data(), qsizetype(a.size())));
    core::setHostMessenger(&engine.messenger());

    if (!runStartupSteps()) return 1;

    auto& view = engine.view();
    ds::installDesignSystem(*view.engine());
    view.setTitle(QStringLiteral("Norvek POS"));
    view.setInitialProperties({{QStringLiteral("productName"), QStringLiteral("Norvek POS")}});
    view.setSource(QUrl(QStringLiteral("qrc:/norvek/app/qml/BootSurface.qml")));
    if (view.status() == QQuickView::Error) {
        for (const auto& e : view.errors()) std::fprintf(stderr, "app: %s\n", qPrintable(e.toString()));
        return 1;
    }
#if NORVEK_DEVELOPMENT_HOOKS
    writeArgumentsFile();
    closeAfterFirstFrame(view);
#endif
    return 0;
}

}  // namespace norvek::app
