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

    // In a dialog footer the button takes the footer's look.
    readonly property bool inFooter: PosDialogFooterAction.active

    objectName: "pos-recovery-action"
    implicitWidth: inFooter ? Math.max(root.PosDialogFooterAction.minWidth, caption.implicitWidth + 2 * root.PosDialogFooterAction.sidePadding)
                            : Math.max(PosTheme.buttonMinWidth, caption.implicitWidth + 32)
    implicitHeight: inFooter ? root.PosDialogFooterAction.minHeight : PosTheme.buttonMinHeight

    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Accessible.description: recovery.accessibleValue

    PosRecoveryActionState {
        id: recovery
        action: root.action
        actionEnabled: root.actionEnabled
    }

    Rectangle {
        objectName: "pos-recovery-action-fill"
        anchors.fill: parent
        radius: root.inFooter ? root.PosDialogFooterAction.radius : PosTheme.buttonRadius
        color: root.primary ? root.PosButtonStyles.of.primaryBackground
             : root.PosDialogFooterAction.active ? root.PosDialogFooterAction.textBackground(area.containsMouse, area.pressed) : "transparent"
        opacity: recovery.pressable || recovery.running || (root.inFooter && !root.primary) ? 1 : 0.5
    }

    Text {
        id: caption
        objectName: "pos-recovery-action-label"
        anchors.centerIn: parent
        text: root.label
        font.family: root.PosColors.theme.textStyle("labelLarge").font.family
        font.pixelSize: root.inFooter ? root.PosDialogFooterAction.labelSize : root.PosColors.theme.textStyle("labelLarge").font.pixelSize
        font.weight: root.inFooter ? root.PosDialogFooterAction.labelWeight : root.PosColors.theme.textStyle("labelLarge").font.weight
        color: root.primary ? root.PosButtonStyles.of.primaryForeground
             : root.PosDialogFooterAction.active ? root.PosDialogFooterAction.textForeground(recovery.pressable || recovery.running)
             : root.PosButtonStyles.of.secondaryForeground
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

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        enabled: recovery.pressable
        onClicked: recovery.press()
    }
}
