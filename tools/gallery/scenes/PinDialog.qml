import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "PIN authorisation: entering"
    PosPinAuthorizationState {
        id: entering
        captureMode: true
    }
    Component.onCompleted: {
        openDialog(dialog, { controller: entering, title: "Manager approval",
                             message: "Enter a manager PIN for this payout.", keyPrefix: "gallery-pin-key" })
        entering.pressDigit("4")
        entering.pressDigit("2")
    }
    Component {
        id: dialog
        PosPinAuthorizationDialog {}
    }
}
