#include "shared/design_system/pin/pos_pin_authorization_dialog.h"

#include "shared/design_system/dialogs/pos_dialog_launcher.h"

#include <QTimer>

namespace norvek::ds {
namespace {

QCoro::Task<QVariant> openPinDialog(QQuickItem* context, PosPinAuthorizationState* state, QVariantMap properties,
                                    PosDialogOwner* owner) {
    properties.insert(QStringLiteral("controller"), QVariant::fromValue<QObject*>(state));
    QPointer<PosPinAuthorizationState> guard(state);
    const QVariant result = co_await showPosDesignDialog(context, QStringLiteral("pin/PosPinAuthorizationDialog.qml"),
                                                         properties, false, owner);
    if (guard) {
        guard->dismiss();
        // The dialog's item may still be leaving; its bindings read the state until then.
        QTimer::singleShot(2000, guard, [guard] {
            if (guard) guard->deleteLater();
        });
    }
    co_return result;
}

}  // namespace

QCoro::Task<QVariant> showPosPinAuthorizationDialog(QQuickItem* context, PosPinAuthorizationRequest request,
                                                    PosDialogOwner* owner) {
    auto* state = new PosPinAuthorizationState();
    state->setVerify(std::move(request.verify));
    state->setAccept(std::move(request.accept));
    state->setProperty("rejectedMessage", request.rejectedMessage);
    state->setProperty("failureMessage", request.failureMessage);
    state->setProperty("checkingMessage", request.checkingMessage);
    QVariantMap properties;
    properties.insert(QStringLiteral("title"), request.title);
    properties.insert(QStringLiteral("message"), request.message);
    properties.insert(QStringLiteral("keyPrefix"), request.keyPrefix);
    properties.insert(QStringLiteral("titleKey"), request.titleKey);
    properties.insert(QStringLiteral("dotsKey"), request.dotsKey);
    co_return co_await openPinDialog(context, state, properties, owner);
}

QCoro::Task<std::optional<QString>> showPosPinCaptureDialog(QQuickItem* context, QString keyPrefix, QString title,
                                                            PosDialogOwner* owner, QString titleKey, QString dotsKey) {
    auto* state = new PosPinAuthorizationState();
    state->setCaptureMode(true);
    QVariantMap properties;
    properties.insert(QStringLiteral("title"), title);
    properties.insert(QStringLiteral("keyPrefix"), keyPrefix);
    properties.insert(QStringLiteral("titleKey"), titleKey);
    properties.insert(QStringLiteral("dotsKey"), dotsKey);
    const QVariant result = co_await openPinDialog(context, state, properties, owner);
    if (result.typeId() != QMetaType::QString) co_return std::nullopt;
    co_return result.toString();
}

}  // namespace norvek::ds
