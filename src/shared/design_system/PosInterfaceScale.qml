import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// Shows its content at the interface scale: laid out on a canvas of W/s x H/s, painted
// scaled by s from the top-left corner and clipped to W x H. Taps map through the scale.
Item {
    id: root

    property real factor: PosDisplayPreferences.interfaceScale
    default property alias content: canvas.data

    clip: true

    MetricsScope {
        id: canvas
        objectName: "pos-interface-scale-canvas"
        width: root.width / root.factor
        height: root.height / root.factor
        scale: root.factor
        transformOrigin: Item.TopLeft
        pixelScale: root.factor
    }
}
