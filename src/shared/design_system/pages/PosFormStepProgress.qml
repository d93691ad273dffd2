pragma ComponentBehavior: Bound
import QtQuick
import Norvek.DesignSystem

// Where a multi-step form stands: the step's name, "2 OF 2" and a bar of segments.
Column {
    id: root

    property var steps: []
    property int current: 0

    spacing: 8
    Accessible.role: Accessible.ProgressBar
    Accessible.name: "Form progress"
    Accessible.description: PosPageRules.stepHint(steps, current)

    Item {
        width: root.width
        height: counter.implicitHeight
        Text {
            objectName: "step-progress-name"
            width: parent.width - counter.implicitWidth - 12
            text: PosPageRules.stepName(root.steps, root.current)
            elide: Text.ElideRight
            color: PosColors.palette.text
            font.pixelSize: PosComponentTokens.smallSize
            font.weight: PosComponentTokens.semibold
            font.letterSpacing: 1.2
            Accessible.ignored: true
        }
        Text {
            id: counter
            objectName: "step-progress-counter"
            anchors.right: parent.right
            text: PosPageRules.stepCounter(root.current, root.steps.length)
            color: PosColors.palette.textMuted
            font.pixelSize: PosComponentTokens.smallSize
            font.weight: PosComponentTokens.semibold
            font.letterSpacing: 1.2
            Accessible.ignored: true
        }
    }
    Row {
        spacing: 6
        Repeater {
            model: root.steps.length
            delegate: Rectangle {
                required property int index
                width: (root.width - 6 * (root.steps.length - 1)) / root.steps.length
                height: 4
                radius: 2
                color: PosPageRules.stepFilled(index, root.current) ? PosColors.palette.accent : PosColors.palette.surfaceMuted
            }
        }
    }
}
