import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// Wide: a gift-card scanner whose picture holds a code of the wrong length, so the preview,
// the aiming frame and the error notice all show. Narrow: a terminal without a camera.
GalleryFrame {
    id: frame
    caption: narrow ? "Camera code scanner: no camera" : "Camera code scanner: code of the wrong length"
    settleMs: 1500
    CameraScannerDialogState {
        id: giftCard
        subject: "gift card"
        minLength: 8
        maxLength: 12
        stillImage: ":/scanning/sample-card.png"
    }
    CameraScannerDialogState {
        id: noCamera
    }
    Timer {
        interval: 300
        running: !frame.narrow
        onTriggered: giftCard.scanCode()
    }
    Component.onCompleted: openDialog(dialog, { controller: frame.narrow ? noCamera : giftCard })
    Component {
        id: dialog
        CameraScannerDialog {}
    }
}
