import QtQuick
import QtQuick.Shapes
import Norvek.DesignSystem

// The grey text button of settings rows. Disabled exactly when it has no action; while
// busy a small spinner stands before the label.
Rectangle {
    id: root

    property string label: ""
    property var pressAction: null
    property bool busy: false

    readonly property var palette: PosColors.palette
    readonly property bool hasAction: typeof pressAction === "function" && enabled

    function invoke() {
        const handler = root.pressAction
        if (typeof handler === "function") handler()
    }

    implicitWidth: content.implicitWidth + 28
    implicitHeight: Math.max(36, content.implicitHeight)
    radius: 10
    color: palette.groupedFill

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: if (root.hasAction) root.invoke()

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8

        Shape {
            id: spinner
            objectName: "settings-command-progress"
            visible: root.busy
            width: 18
            height: 18
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
            ShapePath {
                strokeWidth: 2
                strokeColor: caption.color
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc { centerX: 9; centerY: 9; radiusX: 8; radiusY: 8; startAngle: 0; sweepAngle: 270 }
            }
            RotationAnimator on rotation {
                running: spinner.visible
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
            }
        }
        Text {
            id: caption
            objectName: "settings-command-label"
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            color: root.palette[PosSettingsLayout.commandTextRole(root.hasAction)]
            font: PosColors.theme.font("settingsCommand")
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.hasAction
        cursorShape: root.hasAction ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.invoke()
    }
}
