import QtQuick
import Norvek.DesignSystem

// The design system's own pill switch. It shows the value it is given; a tap hands the
// opposite to `action`. Without an action it is disabled.
Item {
    id: root

    property bool value: false
    property var action: null
    property string semanticLabel: ""

    readonly property bool interactive: typeof action === "function" && enabled
    readonly property var palette: PosColors.palette

    function invoke(next: bool) {
        const handler = root.action
        if (typeof handler === "function") handler(next)
    }

    implicitWidth: 48
    implicitHeight: 40

    Accessible.role: Accessible.Button
    Accessible.name: semanticLabel
    Accessible.checkable: true
    Accessible.checked: value

    Rectangle {
        id: track
        objectName: "pos-switch-track"
        anchors.centerIn: parent
        width: 42
        height: 26
        radius: height / 2
        color: root.value ? root.palette.toggleOn : root.palette.groupedFill
        opacity: root.interactive ? 1 : (root.value ? 0.45 : 0.6)
        Behavior on color { ColorAnimation { duration: 160 } }

        // The thumb stands off the track, except in a modal, which draws no shadows.
        PosBoxShadow {
            objectName: "pos-switch-thumb-shadow"
            visible: !PosModalShadows.inModal
            x: thumb.x
            y: thumb.y
            width: thumb.width
            height: thumb.height
            radius: thumb.radius
            shadows: PosShadows.thumb
        }
        Rectangle {
            id: thumb
            objectName: "pos-switch-thumb"
            width: 20
            height: 20
            radius: 10
            color: PosColors.theme.switchThumb
            y: 3
            x: root.value ? track.width - width - 3 : 3
            Behavior on x { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
        }
    }

    TapHandler {
        enabled: root.interactive
        onTapped: root.invoke(!root.value)
    }
}
