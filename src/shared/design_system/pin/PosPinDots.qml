pragma ComponentBehavior: Bound
import QtQuick
import Norvek.DesignSystem

// How many PIN digits are in, and how the check went: dots pulse while checking, shake red
// on a refusal, and give way to a check mark on success.
Item {
    id: root

    property int filled: 0
    property int length: 4
    // 0 input, 1 processing, 2 success, 3 error.
    property int feedback: 0
    property string keyPrefix: ""
    property real dotSize: 16
    property real progress: 0

    readonly property var palette: PosColors.palette
    readonly property var stateNames: ["input", "processing", "success", "error"]

    objectName: keyPrefix.length > 0 ? keyPrefix + "-" + stateNames[feedback] : ""
    implicitWidth: PosPinDotsRules.rowWidth(length, dotSize)
    implicitHeight: dotSize

    Accessible.role: Accessible.StaticText
    Accessible.name: PosPinDotsRules.accessibleLabel(feedback)

    onFeedbackChanged: restart()
    Component.onCompleted: restart()

    function restart() {
        anim.stop()
        root.progress = 0
        const duration = PosPinDotsRules.durationFor(root.feedback)
        if (duration <= 0) return
        anim.duration = duration
        anim.loops = PosPinDotsRules.repeatsFor(root.feedback) ? Animation.Infinite : 1
        anim.start()
    }

    NumberAnimation {
        id: anim
        target: root
        property: "progress"
        from: 0
        to: 1
    }

    // Scaled states resize the circles themselves instead of scaling items: a scaled
    // rounded rectangle does not stay round in every renderer.
    readonly property real rowScale: PosPinDotsRules.rowScale(root.feedback, root.progress)

    Row {
        id: dots
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: PosPinDotsRules.shakeOffset(root.feedback, root.progress)
        spacing: 16 * root.rowScale
        opacity: PosPinDotsRules.rowOpacity(root.feedback, root.progress)

        Repeater {
            model: Math.max(0, root.length)
            delegate: Item {
                id: slot
                required property int index
                readonly property var pose: PosPinDotsRules.dotPose(index, root.feedback, root.progress)
                width: root.dotSize * root.rowScale
                height: width

                Rectangle {
                    objectName: "pos-pin-dot"
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: slot.pose.dy
                    width: slot.width * slot.pose.scale
                    height: width
                    radius: width / 2
                    color: root.palette[PosPinDotsRules.fillRole(slot.index, root.filled, root.feedback)]
                    border.width: 1.25
                    border.color: root.palette[PosPinDotsRules.borderRole(slot.index, root.filled, root.feedback)]
                    opacity: slot.pose.opacity
                    Behavior on color { ColorAnimation { duration: 160 } }
                    Behavior on border.color { ColorAnimation { duration: 160 } }
                }
            }
        }
    }

    Rectangle {
        anchors.centerIn: parent
        visible: root.feedback === 2
        width: root.dotSize * PosPinDotsRules.checkScale(root.progress)
        height: width
        radius: width / 2
        color: root.palette.accent
        opacity: PosPinDotsRules.checkOpacity(root.progress)

        PosIcon {
            anchors.centerIn: parent
            icon: PosLineIcons.check
            size: 16
            color: root.palette.textOnAccent
        }
    }
}
