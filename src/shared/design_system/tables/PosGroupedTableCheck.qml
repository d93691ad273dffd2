import QtQuick
import Norvek.DesignSystem

// The 48 px selection target of a grouped-table row or header.
Item {
    id: root

    property bool selected: false
    property bool partial: false
    property string label: ""
    property bool active: false
    signal toggled()

    width: PosGroupedTableRules.kCheckSlot
    height: PosGroupedTableRules.kCheckSlot

    Accessible.role: Accessible.CheckBox
    Accessible.name: label
    Accessible.checked: selected
    Accessible.checkStateMixed: partial

    Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        radius: width / 2
        color: area.containsMouse && root.active ? PosColors.palette.groupedFill : "transparent"
    }
    PosSelectMark {
        anchors.centerIn: parent
        selected: root.selected
        partial: root.partial
        opacity: root.active ? 1 : 0.45
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.active
        hoverEnabled: true
        onClicked: root.toggled()
    }
}
