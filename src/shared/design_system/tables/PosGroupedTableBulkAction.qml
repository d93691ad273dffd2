import QtQuick
import Norvek.DesignSystem

// A bulk action of the selection bar; destructive ones are red on a pale red fill.
Rectangle {
    id: root

    property string label: ""
    property bool destructive: false
    property bool pressable: true
    signal pressed()

    implicitWidth: text.implicitWidth + 24
    implicitHeight: 40
    radius: 12
    color: destructive ? Qt.alpha(PosColors.palette.danger, 0.12) : PosColors.palette.groupedFill
    opacity: pressable ? 1 : 0.5
    Accessible.role: Accessible.Button
    Accessible.name: label

    Text {
        id: text
        anchors.centerIn: parent
        text: root.label
        color: root.destructive ? PosColors.palette.danger : PosColors.palette.textStrong
        font.pixelSize: PosComponentTokens.rowSize
        font.weight: PosComponentTokens.semibold
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.pressable
        onClicked: root.pressed()
    }
}
