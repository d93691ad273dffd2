import QtQuick
import Norvek.DesignSystem

// While refreshing the content ignores taps and focus and a bar runs along its bottom edge.
Item {
    id: root

    property bool refreshing: false
    default property alias content: slot.data

    implicitWidth: slot.childrenRect.width
    implicitHeight: slot.childrenRect.height

    Item {
        id: slot
        anchors.fill: parent
        enabled: !root.refreshing
    }
    Item {
        objectName: "refreshing-progress"
        visible: root.refreshing
        anchors.bottom: parent.bottom
        width: parent.width
        height: 3
        clip: true
        Rectangle {
            id: runner
            width: parent.width / 3
            height: parent.height
            color: PosColors.palette.accent
            NumberAnimation on x {
                running: root.refreshing
                loops: Animation.Infinite
                from: -runner.width
                to: root.width
                duration: 1200
            }
        }
    }
}
