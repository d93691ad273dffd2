import QtQuick
import Norvek.DesignSystem

// The green check disc of a completed task.
Rectangle {
    id: root

    property real size: 30

    width: size
    height: size
    radius: size / 2
    color: PosColors.palette.success
    PosLineGlyph {
        anchors.centerIn: parent
        path: "M5 12l5 5 9-10"
        size: root.size * 17 / 30
        color: PosColors.palette.textOnAccent
    }
}
