import QtQuick
import Norvek.DesignSystem

// Clips its content to its box widened by the enclosing body's side insets.
Item {
    id: root

    default property alias content: inner.data

    Item {
        id: clipBox
        x: -PosModalBody.leftInset
        width: root.width + PosModalBody.leftInset + PosModalBody.rightInset
        height: root.height
        clip: true
        Item {
            id: inner
            x: PosModalBody.leftInset
            width: root.width
            height: root.height
        }
    }
}
