import QtQuick
import Norvek.DesignSystem

// The round "more" button at the end of a row; items are { label, destructive, key }.
Item {
    id: root

    property var items: []
    property string tooltip: "More"
    signal chosen(int index)

    readonly property bool opens: PosGroupedTableControls.menuOpens(enabled, items.length)

    width: 36
    height: 36
    Accessible.role: Accessible.Button
    Accessible.name: tooltip

    PosPopupMenuLauncher {
        id: launcher
        anchor: root
        onChosen: (index) => root.chosen(index)
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: PosColors.palette.groupedFill
        PosIcon {
            anchors.centerIn: parent
            icon: 0xF005F
            size: 18
            color: PosColors.palette[PosGroupedTableControls.menuTextRole(root.enabled, true)]
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.opens
        onClicked: launcher.show(root.items)
    }
}
