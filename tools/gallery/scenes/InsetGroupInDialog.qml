import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "Inset groups inside a dialog"
    Component.onCompleted: openDialog(dialog)
    Component {
        id: dialog
        PosAlertDialog {
            title: "Payout details"
            size: "compact"
            scrollable: true
            content: Column {
                spacing: 16
                PosInsetGroup {
                    width: parent.width
                    label: "Payout"
                    facts: [{ label: "Reason", value: "Milk delivery" },
                            { label: "Amount", value: "R 86,50" },
                            { label: "Approved by", value: "Sipho M." }]
                }
                PosInsetGroup {
                    width: parent.width
                    PosInsetActionRow { label: "Reprint slip"; tapAction: function() {} }
                    PosInsetActionRow { label: "Reverse payout"; tone: "destructive"; tapAction: function() {} }
                }
            }
            actions: [
                PosDecisionButton { kind: "secondary"; text: "Close" }
            ]
        }
    }
}
