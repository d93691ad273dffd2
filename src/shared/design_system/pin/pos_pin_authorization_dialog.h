#pragma once

#include "shared/design_system/dialogs/pos_dialog_owner.h"
#include "shared/design_system/pin/pos_pin_authorization_state.h"

#include <QQuickItem>
#include <optional>

namespace norvek::ds {

// What a PIN authorisation asks for: the texts, and how the PIN is checked and judged.
struct PosPinAuthorizationRequest {
    QString title;
    QString message;
    PosPinAuthorizationState::Verify verify;
    PosPinAuthorizationState::Accept accept;
    QString rejectedMessage;
    QString failureMessage;
    QString keyPrefix;
    QString titleKey;
    QString dotsKey;
    QString checkingMessage = PosPinAuthorizationState::kChecking;
};

// Opens the PIN authorisation dialog; completes with the accepted verify result, or null when
// the dialog was closed.
QCoro::Task<QVariant> showPosPinAuthorizationDialog(QQuickItem* context, PosPinAuthorizationRequest request,
                                                    PosDialogOwner* owner = nullptr);

// Opens the dialog only to capture a PIN of the policy's length. The PIN is NOT checked:
// every caller must verify it itself before acting on it. None when the dialog was closed.
QCoro::Task<std::optional<QString>> showPosPinCaptureDialog(QQuickItem* context, QString keyPrefix, QString title,
                                                            PosDialogOwner* owner = nullptr, QString titleKey = {},
                                                            QString dotsKey = {});

}  // namespace norvek::ds
