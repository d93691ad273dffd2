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
                PosActionChoice { icon: PosLineIcons.knifeFork; title: "Dine in"; detail: "Seat at a table"; pressAction: function() {} }
                PosActionChoice { icon: PosLineIcons.packageBox; title: "Takeaway"; detail: "Collect at the counter"; pressAction: function() {} }
                PosActionChoice { icon: PosLineIcons.deliveryTruck; title: "Delivery"; detail: "No driver on shift" }
            }
        }
    }
}
