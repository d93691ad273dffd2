import QtQuick
import Norvek.DesignSystem

// A small dot in the top-end corner of its content while `count` is at least 1.
Item {
    id: root

    property int count: 0
    property string dotKey: ""
    property color color: PosColors.palette.accent
    default property alias content: slot.data

    implicitWidth: slot.childrenRect.width
    implicitHeight: slot.childrenRect.height
    Accessible.description: PosStatusTagRules.badgeShown(count) ? PosStatusTagRules.attentionLabel(count) : ""

    Item {
        id: slot
        anchors.fill: parent
    }
    Rectangle {
        objectName: root.dotKey
        visible: PosStatusTagRules.badgeShown(root.count)
        x: root.width - width
        y: 0
        width: 8
        height: 8
        radius: 4
        color: root.color
    }
}
