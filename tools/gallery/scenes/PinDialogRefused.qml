import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "PIN authorisation: refused"
    // No verify action: the check fails and the dialog shows its failure sentence.
    PosPinAuthorizationState {
        id: refused
        failureMessage: "Could not verify manager PIN."
    }
    Component.onCompleted: {
        openDialog(dialog, { controller: refused, title: "Manager approval",
                             message: "Enter a manager PIN for this refund.", keyPrefix: "gallery-pin-key" })
        for (const d of ["1", "2", "3", "4"]) refused.pressDigit(d)
    }
    Component {
        id: dialog
        PosPinAuthorizationDialog {}
    }
}
