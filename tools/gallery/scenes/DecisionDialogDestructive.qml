import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "Decision dialog: destructive, no cards, no close"
    Component.onCompleted: openDialog(dialog)

    Component {
        id: dialog
        PosDecisionDialog {
            title: "Void this order?"
            message: "Order 1042 and its 3 lines will be voided. This cannot be undone."
            actions: [
                PosDecisionButton { kind: "secondary"; text: "Keep order" },
                PosDecisionButton { kind: "destructive"; text: "Void order" }
            ]
        }
    }
}
