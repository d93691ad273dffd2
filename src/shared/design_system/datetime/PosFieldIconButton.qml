import QtQuick
import Norvek.DesignSystem

// A round icon button for a field's suffix; the tooltip is also its accessible name. Without
// an action it only shows its icon.
Item {
    id: root

    property int icon: 0
    property real iconSize: 20
    property string tooltip: ""
    property var action: null
    readonly property bool interactive: typeof action === "function" && enabled
    readonly property var palette: PosColors.palette

    implicitWidth: 44
    implicitHeight: 44

    Accessible.role: root.action !== null ? Accessible.Button : Accessible.Graphic
    Accessible.name: root.tooltip
    Accessible.onPressAction: root.press()

    function press() {
        const handler = root.action
        if (root.interactive && typeof handler === "function") handler()
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) - 4
        height: width
        radius: width / 2
        color: area.pressed && root.interactive ? root.palette.surfaceHover : "transparent"
    }
    PosIcon {
        anchors.centerIn: parent
        icon: root.icon
        size: root.iconSize
        color: root.enabled ? root.palette.iconMuted : root.palette.textPlaceholder
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.action !== null
        onClicked: root.press()
    }
}
