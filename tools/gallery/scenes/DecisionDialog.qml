import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "Decision dialog"
    Component.onCompleted: openDialog(dialog)

    Component {
        id: dialog
        PosDecisionDialog {
            title: "Adjust stock"
            message: "Choose how the on-hand count of Flat white beans changes."
            closeAction: function() {}
            size: "compact"
            cards: [
                PosDialogChoice {
                    iconPath: "M12 5v14M5 12h14"
                    title: "Receive stock"
                    detail: "Add delivered units"
                    selected: true
                    pressAction: function() {}
                },
                PosDialogChoice {
                    iconPath: "M5 12h14"
                    title: "Write off"
                    detail: "Remove damaged or expired units"
                    pressAction: function() {}
                }
            ]
            actions: [
                PosDecisionButton { kind: "secondary"; text: "Cancel" },
                PosDecisionButton { kind: "primary"; text: "Continue" }
            ]
        }
    }
}
