#pragma once

#include "shared/design_system/dialogs/pos_dialog_owner.h"

#include <QQuickItem>
#include <QVariantMap>
#include <qcoro/qcorotask.h>

namespace norvek::ds {

// Opens one of the design system's own dialogs (by its file under the module) above `context`:
// through `owner` when given, else straight on the root navigator. Completes with the result
// the dialog closed with, null when it was dismissed or could not be opened.
QCoro::Task<QVariant> showPosDesignDialog(QQuickItem* context, QString file, QVariantMap properties,
                                          bool barrierDismissible, PosDialogOwner* owner);

// The discard question: true only when the user chose "Discard changes".
QCoro::Task<bool> confirmPosDiscardChanges(QQuickItem* context, PosDialogOwner* owner = nullptr);

}  // namespace norvek::ds
