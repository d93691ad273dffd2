import QtQuick
import Norvek.DesignSystem

// The round close button of dialogs: 44 x 44 with a 40 px feedback disc. It is disabled
// while the dialog may not be dismissed.
Item {
    id: root

    // The close handler; without one the button does nothing.
    property var pressAction: null
    property string tooltip: "Close"
    property color color: "transparent"
    readonly property bool allowed: PosDialogDismissScope.allowed
    readonly property bool active: allowed && (area.containsMouse || area.pressed || activeFocus)
    signal clicked()

    readonly property var palette: PosColors.palette

    implicitWidth: 44
    implicitHeight: 44
    enabled: allowed
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: tooltip
    Accessible.onPressAction: root.press()

    function press() {
        if (!root.allowed) return
        root.clicked()
        const action = root.pressAction
        if (typeof action === "function") action()
    }

    Rectangle {
        objectName: "pos-dialog-close-feedback"
        width: 40
        height: 40
        radius: 20
        y: 2
        x: parent.width - width - 2
        color: root.active ? root.palette.border : root.palette.groupedFill
        border.width: root.activeFocus ? 1 : 0
        border.color: root.color.a > 0 ? root.color : root.palette.accent
        Behavior on color { ColorAnimation { duration: 160 } }

        PosIconTheme {
            anchors.centerIn: parent
            width: glyph.width
            height: glyph.height
            color: root.color.a > 0 ? root.color : root.palette.textStrong
            opacity: root.allowed ? 1 : 0.38
            PosCloseGlyph { id: glyph }
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        enabled: root.allowed
        onClicked: root.press()
    }
}
