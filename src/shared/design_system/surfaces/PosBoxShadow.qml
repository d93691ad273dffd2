pragma ComponentBehavior: Bound
import QtQuick
import Norvek.DesignSystem

// Soft box shadows behind a rounded card, drawn as stacked translucent rings so they need no
// shader. `shadows` is a named set of PosShadows. Place it under the card, same geometry.
Item {
    id: root

    property var shadows: []
    property real radius: 0

    readonly property var rings: PosShadows.rings(shadows || [])

    Repeater {
        model: root.rings
        delegate: Rectangle {
            required property var modelData
            x: modelData.x - modelData.grow
            y: modelData.y - modelData.grow
            width: root.width + 2 * modelData.grow
            height: root.height + 2 * modelData.grow
            radius: root.radius + modelData.grow
            color: modelData.color
        }
    }
}
