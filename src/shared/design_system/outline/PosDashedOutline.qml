import QtQuick
import Norvek.DesignSystem

// A dashed rounded outline over any content: the places to add something (a product card,
// a pill, an empty table). The content fills the outline's size.
Item {
    id: root

    property Item child: null
    // Corner radius; clamped to half the shorter side, so 999 makes a pill.
    property real radius: 0
    property color color: PosColors.palette.textPlaceholder

    implicitWidth: child ? child.implicitWidth : 0
    implicitHeight: child ? child.implicitHeight : 0

    Item {
        id: slot
        anchors.fill: parent
        data: root.child ? [root.child] : []
    }
    Binding { target: root.child; property: "width"; value: slot.width; when: root.child !== null }
    Binding { target: root.child; property: "height"; value: slot.height; when: root.child !== null }
    PosDashedOutlinePainter {
        objectName: "pos-dashed-outline"
        anchors.fill: parent
        radius: root.radius
        color: root.color
    }
}
