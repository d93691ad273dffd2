import QtQuick
import Norvek.DesignSystem

// Shown instead of the toolbar while rows are selected: the count, "Clear", then the bulk
// actions aligned to the end, wrapping onto further lines.
Item {
    id: root

    property int count: 0
    property bool clearable: true
    default property alias actions: flow.data
    signal cleared()

    implicitWidth: 600
    implicitHeight: Math.max(44, flow.implicitHeight)

    Row {
        id: lead
        height: 44
        spacing: 6
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: PosGroupedTableControls.selectionCount(root.count)
            color: PosColors.palette.textStrong
            font.pixelSize: PosGroupedTableRules.cellSize("title")
            font.weight: PosComponentTokens.semibold
        }
        Text {
            objectName: "grouped-table-clear-selection"
            anchors.verticalCenter: parent.verticalCenter
            text: "Clear"
            color: PosColors.palette.accent
            font.pixelSize: PosComponentTokens.rowSize
            font.weight: PosComponentTokens.semibold
            Accessible.role: Accessible.Button
            Accessible.name: text
            MouseArea {
                anchors.fill: parent
                anchors.margins: -8
                enabled: root.clearable
                onClicked: root.cleared()
            }
        }
    }
    Flow {
        id: flow
        x: lead.width + 10
        width: root.width - x
        spacing: 8
        layoutDirection: Qt.RightToLeft
    }
}
