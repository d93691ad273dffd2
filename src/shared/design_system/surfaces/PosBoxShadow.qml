pragma ComponentBehavior: Bound
import QtQuick
import Norvek.DesignSystem

// Soft box shadows behind a rounded card, drawn as stacked translucent rings so they need no
// shader: each entry is { color, x, y, blur, spread }. Place it under the card, same geometry.
Item {
    id: root

    property var shadows: []
    property real radius: 0

    // Every shadow becomes rings from its outer edge inward; each ring adds a share of the
    // colour, so the edge fades out over the blur distance.
    readonly property var rings: {
        const out = []
        for (const shadow of (shadows || [])) {
            const blur = shadow.blur || 0
            const steps = Math.max(1, Math.ceil(blur / 2))
            const tone = Qt.lighter(shadow.color, 1.0)
            for (let i = 0; i < steps; ++i) {
                out.push({ x: shadow.x || 0, y: shadow.y || 0,
                           grow: (shadow.spread || 0) + blur * (steps - i) / steps / 1.5,
                           color: Qt.rgba(tone.r, tone.g, tone.b, tone.a / steps) })
            }
        }
        return out
    }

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
