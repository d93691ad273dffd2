import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "Alert dialog with feedback, under the discard question"
    Component.onCompleted: {
        openDialog(editor)
        openDialog(discard)
    }
    Component {
        id: editor
        PosAlertDialog {
            title: "Edit booking"
            size: "selection"
            content: Text { text: "Table 4 · 19:30 · 6 guests"; color: PosColors.palette.text; font.pixelSize: 15 }
            feedback: Text { text: "Could not save the booking."; color: PosColors.palette.danger; font.pixelSize: 13 }
            actions: [
                PosDecisionButton { kind: "secondary"; text: "Cancel" },
                PosDecisionButton { kind: "primary"; text: "Save" }
            ]
        }
    }
    Component {
        id: discard
        PosDiscardChangesDialog {}
    }
}
