#pragma once

#include "shared/scanning/camera_scanner_dialog_state.h"

#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// Makes the scanner's state a QML type of the design system, so the dialog binds to it typed.
struct CameraScannerDialogStateType {
    Q_GADGET
    QML_FOREIGN(norvek::scanning::CameraScannerDialogState)
    QML_NAMED_ELEMENT(CameraScannerDialogState)
};

}  // namespace norvek::ds
