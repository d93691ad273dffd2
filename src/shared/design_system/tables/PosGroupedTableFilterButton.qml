import QtQuick
import Norvek.DesignSystem

// The round filter button with a badge of active filters.
Item {
    id: root

    property int count: 0
    property string buttonKey: ""
    property bool pressable: true
    signal pressed()

    readonly property string tooltip: PosGroupedTableControls.filterTooltip(count)

    width: 44
    height: 44
    Accessible.role: Accessible.Button
    Accessible.name: tooltip

    Rectangle {
        objectName: root.buttonKey
        anchors.fill: parent
        radius: width / 2
        color: PosColors.palette.groupedFill
        PosLineGlyph {
            anchors.centerIn: parent
            path: "M4 6h16M7 12h10M10 18h4"
            size: 17
            color: PosColors.palette.textStrong
        }
        MouseArea {
            anchors.fill: parent
            enabled: root.pressable
            onClicked: root.pressed()
        }
    }
    Rectangle {
        objectName: "grouped-table-filter-badge"
        visible: PosGroupedTableControls.filterBadge(root.count)
        x: parent.width - width + 4
        y: -4
        width: Math.max(18, badgeText.implicitWidth + 10)
        height: 18
        radius: 9
        color: PosColors.palette.accent
        Text {
            id: badgeText
            anchors.centerIn: parent
            text: root.count
            color: PosColors.palette.textOnAccent
            font.pixelSize: PosComponentTokens.captionSize
            font.weight: PosComponentTokens.semibold
        }
    }
}
