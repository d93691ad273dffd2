import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// Wide: a gift-card scanner whose picture holds a code of the wrong length, so the preview,
// the aiming frame and the error notice all show. Narrow: a terminal without a camera.
// Dashed outlines stand beside the dialog.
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
    // Beside it, the dashed outlines of the places to add things: a catalogue card and a pill.
    Column {
        spacing: 16
        PosDashedOutline {
            radius: 12
            child: Item {
                implicitWidth: 160
                implicitHeight: 120
                Text {
                    anchors.centerIn: parent
                    text: "Add product"
                    color: frame.PosColors.palette.textMuted
                    font.family: frame.PosColors.theme.fontFamily
                    font.pixelSize: 15
                    font.weight: 600
                }
            }
        }
        PosDashedOutline {
            radius: 999
            child: Item { implicitWidth: 160; implicitHeight: 40 }
        }
    }
    Component.onCompleted: openDialog(dialog, { controller: frame.narrow ? noCamera : giftCard })
    Component {
        id: dialog
        CameraScannerDialog {}
    }
}
