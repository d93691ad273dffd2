import QtQuick
import Norvek.DesignSystem

// "More actions": the bulk actions that do not fit as buttons; items are { label, enabled }.
Rectangle {
    id: root

    property var items: []
    property string label: "More actions"
    signal chosen(int index)

    readonly property bool opens: PosGroupedTableControls.menuOpens(enabled, items.length)
    readonly property color ink: PosColors.palette[PosGroupedTableControls.menuTextRole(enabled, false)]

    implicitWidth: row.implicitWidth + 24
    implicitHeight: 40
    radius: 12
    color: PosColors.palette.groupedFill
    Accessible.role: Accessible.Button
    Accessible.name: label

    PosPopupMenuLauncher {
        id: launcher
        anchor: root
        onChosen: (index) => root.chosen(index)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            color: root.ink
            font.pixelSize: PosComponentTokens.rowSize
            font.weight: PosComponentTokens.semibold
        }
        PosLineGlyph {
            anchors.verticalCenter: parent.verticalCenter
            path: "M6 9l6 6 6-6"
            size: 16
            color: root.ink
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.opens
        onClicked: launcher.show(root.items)
    }
}
