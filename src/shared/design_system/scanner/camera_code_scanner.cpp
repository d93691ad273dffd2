#include "shared/design_system/scanner/camera_code_scanner.h"

#include "shared/design_system/dialogs/pos_dialog_launcher.h"
#include "shared/scanning/camera_scanner_dialog_state.h"
#include "shared/scanning/platform_code_camera.h"

#include <QPointer>
#include <QTimer>
#include <qcoro/qcorosignal.h>

namespace norvek::ds {

using scanning::CameraScannerDialogState;

namespace {

// However the dialog's route ends (closed, removed, never shown), the scanner closes with it.
QCoro::Task<void> closeWhenGone(QCoro::Task<QVariant> showing, QPointer<CameraScannerDialogState> state) {
    co_await std::move(showing);
    if (state) state->close();
}

}  // namespace

QCoro::Task<std::optional<QString>> showCameraCodeScanner(QQuickItem* context, scanning::ScanOptions options,
                                                          std::shared_ptr<scanning::CodeCamera> camera) {
    if (!camera) camera = scanning::platformCodeCamera();
    auto* state = new CameraScannerDialogState(std::move(camera), std::move(options));
    QPointer<CameraScannerDialogState> guard(state);
    // The answer is the state's: it finishes exactly once, with the code or with none.
    auto outcome = std::make_shared<std::optional<QVariant>>();
    QObject::connect(state, &CameraScannerDialogState::finished, state, [outcome](const QVariant& value) {
        if (!*outcome) *outcome = value;
    });
    QVariantMap properties;
    properties.insert(QStringLiteral("controller"), QVariant::fromValue<QObject*>(state));
    auto showing =
        showPosDesignDialog(context, QStringLiteral("scanner/CameraScannerDialog.qml"), properties, false, nullptr);
    closeWhenGone(std::move(showing), guard);
    if (!*outcome && guard) {
        // finished comes once only: a signal that fires again would resume a finished wait.
        auto finishing = qCoro(state, &CameraScannerDialogState::finished);
        co_await std::move(finishing);
    }
    if (guard) {
        // The dialog's item may still be leaving; its bindings read the state until then.
        QTimer::singleShot(2000, guard, [guard] {
            if (guard) guard->deleteLater();
        });
    }
    const QVariant result = outcome->value_or(QVariant());
    if (result.typeId() != QMetaType::QString) co_return std::nullopt;
    co_return result.toString();
}

}  // namespace norvek::ds
