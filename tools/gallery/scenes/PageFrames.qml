import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "Page header, form section, step progress, task rows, error state and bottom bar"

    Flickable {
        anchors.fill: parent
        contentHeight: column.height
        clip: true
        Column {
            id: column
            width: parent.width
            spacing: 16
            PosPageHeader {
                width: parent.width
                title: "Stocktake"
                PosDecisionButton { kind: "secondary"; text: "Export" }
                PosDecisionButton { kind: "primary"; text: "Post count" }
            }
            PosFormSection {
                width: parent.width
                title: "Production run"
                PosFormStepProgress {
                    width: parent.width
                    steps: ["Production quantity", "Confirm & update stock"]
                    current: 1
                }
            }
            PosFormSection {
                width: parent.width
                title: "Checks"
                PosTaskRow { width: parent.width; glyphPath: "M4 6h16v12H4z"; title: "Count drawer"; detail: "Cash and cards"; status: "Done"; done: true; trailingValue: "R 2 690,40" }
                PosTaskRow { width: parent.width; glyphPath: "M4 12a8 8 0 0 1 14-5"; title: "Device sync"; detail: "2 orders waiting"; status: "Review"; required: true; tappable: true }
                PosTaskRow { width: 430; glyphPath: "M6 9V3h12v6"; title: "Print report"; detail: "Narrow row: status below"; status: "To do"; tappable: true }
            }
            PosErrorState {
                width: parent.width
                height: 260
                title: "Could not load bookings"
                message: "The bookings could not be loaded."
                stateKey: "bookings-state-card"
                retry: AsyncAction { }
            }
            PosBottomActionBar {
                width: parent.width
                PosDecisionButton { kind: "secondary"; text: "Save draft" }
                PosDecisionButton { kind: "primary"; text: "Declare" }
            }
        }
    }
}
