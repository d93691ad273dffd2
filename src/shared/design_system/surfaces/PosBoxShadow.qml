import QtQuick
import Norvek.DesignSystem

// Soft box shadows behind a rounded card, drawn as stacked translucent rings so they need no
// shader: each entry is { color, x, y, blur, spread }. Place it under the card, same geometry.
Item {
    id: root

    property var shadows: []
    property real radius: 0

    Repeater {
        model: root.shadows
        delegate: Item {
            id: layer
            required property var modelData
            readonly property real blur: modelData ? (modelData.blur || 0) : 0
            readonly property real spread: modelData ? (modelData.spread || 0) : 0
            readonly property color tone: modelData && modelData.color ? modelData.color : "transparent"
            readonly property int steps: Math.max(1, Math.ceil(blur / 2))
            readonly property color ringColor: tone ? Qt.rgba(tone.r, tone.g, tone.b, tone.a / steps) : "transparent"
            x: modelData ? (modelData.x || 0) : 0
            y: modelData ? (modelData.y || 0) : 0
            width: root.width
            height: root.height

            Repeater {
                model: layer.steps
                delegate: Rectangle {
                    required property int index
                    // Outermost ring first; each ring adds a share of the colour, so the edge
                    // fades out over the blur distance.
                    readonly property real grow: layer.spread + layer.blur * (layer.steps - index) / layer.steps / 1.5
                    x: -grow
                    y: -grow
                    width: layer.width + 2 * grow
                    height: layer.height + 2 * grow
                    radius: root.radius + grow
                    color: layer.ringColor
                }
            }
        }
    }
}
