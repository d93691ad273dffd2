pragma ComponentBehavior: Bound
import QtQuick
import Norvek.DesignSystem

// "51–100 of 230" at the start, previous and next page buttons at the end.
Item {
    id: root

    property int page: 1
    property int pageSize: 50
    property int total: 0
    signal pageChosen(int page)

    readonly property bool previousActive: PosGroupedTableControls.previousActive(enabled, page)
    readonly property bool nextActive: PosGroupedTableControls.nextActive(enabled, page, pageSize, total)

    implicitWidth: 400
    implicitHeight: 36

    Text {
        objectName: "grouped-table-pager-label"
        anchors.verticalCenter: parent.verticalCenter
        text: PosGroupedTableControls.pagerLabel(root.page, root.pageSize, root.total)
        color: PosColors.palette.textMuted
        font.pixelSize: PosGroupedTableRules.cellSize("meta")
    }
    Row {
        anchors.right: parent.right
        spacing: 8
        Repeater {
            model: [
                { key: "grouped-table-pager-previous", path: "M15 6l-6 6 6 6", tip: "Previous page", step: -1 },
                { key: "grouped-table-pager-next", path: "M9 6l6 6-6 6", tip: "Next page", step: 1 }
            ]
            delegate: Rectangle {
                id: button
                required property var modelData
                readonly property bool active: modelData.step < 0 ? root.previousActive : root.nextActive
                objectName: modelData.key
                width: 36
                height: 36
                radius: 18
                color: PosColors.palette.groupedFill
                Accessible.role: Accessible.Button
                Accessible.name: modelData.tip
                PosLineGlyph {
                    anchors.centerIn: parent
                    path: button.modelData.path
                    size: 14
                    color: button.active ? PosColors.palette.textStrong : PosColors.palette.textPlaceholder
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: button.active
                    onClicked: root.pageChosen(root.page + button.modelData.step)
                }
            }
        }
    }
}
