import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "Choice dialog: three action cards, 600 wide"
    Component.onCompleted: openDialog(dialog)
    Component {
        id: dialog
        PosAlertDialog {
            title: "Service type"
            choiceCount: 3
            content: PosDialogChoices {
                PosActionChoice { iconPath: "M3 11h18M5 11V7h14v4M7 11v8M17 11v8"; title: "Dine in"; detail: "Seat at a table"; pressAction: function() {} }
                PosActionChoice { iconPath: "M6 7h12l-1 13H7zM9 7V5h6v2"; title: "Takeaway"; detail: "Collect at the counter"; pressAction: function() {} }
                PosActionChoice { iconPath: "M3 7h11v9H3zM14 10h4l3 3v3h-7M7 19a2 2 0 1 0 0-1M17 19a2 2 0 1 0 0-1"; title: "Delivery"; detail: "No driver on shift" }
            }
        }
    }
}
