import QtQuick
import Norvek.DesignSystem

// The round mark of a chosen row: a tick when selected, a dash when partly selected.
Item {
    id: root

    property bool selected: false
    property bool partial: false

    readonly property var palette: PosColors.palette
    readonly property bool on: selected || partial

    implicitWidth: 23
    implicitHeight: 23

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.on ? root.palette.accent : "transparent"
        border.width: 1.5
        border.color: root.on ? root.palette.accent : root.palette.borderStrong
        Behavior on color { ColorAnimation { duration: 220 } }
        Behavior on border.color { ColorAnimation { duration: 220 } }
    }
    PosLineGlyph {
        anchors.centerIn: parent
        visible: root.on
        path: root.partial ? "M7 12h10" : "M6 12.5l4 4L18 8"
        size: 16
        color: PosColors.theme.filledForeground
    }
}
