import QtQuick
import QtQuick.Shapes
import Norvek.Toolkit
import Norvek.DesignSystem

// The retry button of page error states and error notices. The label always keeps its
// place so the button never changes size; while the action runs a spinner covers it.
Item {
    id: root

    property AsyncAction action: null
    property string label: "Retry"
    property bool primary: false
    property bool actionEnabled: true
    readonly property bool running: recovery.running

    objectName: "pos-recovery-action"
    implicitWidth: Math.max(PosTheme.buttonMinWidth, caption.implicitWidth + 32)
    implicitHeight: PosTheme.buttonMinHeight

    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Accessible.description: recovery.accessibleValue

    PosRecoveryActionState {
        id: recovery
        action: root.action
        actionEnabled: root.actionEnabled
    }

    Rectangle {
        anchors.fill: parent
        radius: PosTheme.buttonRadius
        color: root.primary ? root.PosButtonStyles.of.primaryBackground : "transparent"
        opacity: recovery.pressable || recovery.running ? 1 : 0.5
    }

    Text {
        id: caption
        anchors.centerIn: parent
        text: root.label
        font: root.PosColors.theme.textStyle("labelLarge").font
        color: root.primary ? root.PosButtonStyles.of.primaryForeground : root.PosButtonStyles.of.secondaryForeground
        opacity: recovery.running ? 0 : 1
    }

    Shape {
        id: spinner
        objectName: "pos-recovery-action-progress"
        anchors.centerIn: parent
        width: 18
        height: 18
        visible: recovery.running
        Accessible.ignored: true
        ShapePath {
            strokeWidth: 2
            strokeColor: root.primary ? root.PosButtonStyles.of.primaryForeground : root.PosButtonStyles.of.secondaryForeground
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

    MouseArea {
        anchors.fill: parent
        enabled: recovery.pressable
        onClicked: recovery.press()
    }
}
