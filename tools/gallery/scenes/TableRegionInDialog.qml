import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "A table running to the dialog body's full width, with its hairline"
    Component.onCompleted: openDialog(dialog)
    Component {
        id: dialog
        PosAlertDialog {
            title: "Tender declaration"
            size: "selection"
            content: Column {
                id: body
                spacing: 12
                Text {
                    width: parent.width
                    text: "Count each tender in the drawer."
                    color: PosColors.palette.textMuted
                    font.pixelSize: 14
                }
                PosModalTableRegion {
                    width: parent.width
                    dividerColor: PosColors.palette.border
                    Column {
                        Repeater {
                            model: [["Cash", "R 2 690,40"], ["Card", "R 4 112,00"], ["Vouchers", "R 150,00"]]
                            delegate: Rectangle {
                                id: tableRow
                                required property var modelData
                                required property int index
                                width: parent ? parent.width : 0
                                height: 44
                                color: index % 2 === 0 ? PosColors.palette.groupedFill : "transparent"
                                Text {
                                    x: 22
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: tableRow.modelData[0]
                                    color: PosColors.palette.textStrong
                                    font.pixelSize: 15
                                }
                                Text {
                                    anchors.right: parent.right
                                    anchors.rightMargin: 22
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: tableRow.modelData[1]
                                    color: PosColors.palette.textStrong
                                    font.pixelSize: 15
                                    font.weight: 600
                                }
                            }
                        }
                    }
                }
                Text {
                    width: parent.width
                    text: "Counted by Thandi at 14:05."
                    color: PosColors.palette.textMuted
                    font.pixelSize: 13
                }
            }
            actions: [
                PosDecisionButton { kind: "secondary"; text: "Cancel" },
                PosDecisionButton { kind: "primary"; text: "Declare" }
            ]
        }
    }
}
