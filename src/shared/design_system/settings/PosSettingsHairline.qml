import QtQuick
import Norvek.DesignSystem

// The 1 px strip between settings rows: one line at half its height from `start` to
// `endExtension` beyond its right edge.
Item {
    id: root

    property color color: PosColors.palette.border
    property real start: 56
    property real endExtension: 0

    implicitHeight: 1

    Rectangle {
        objectName: "settings-hairline"
        x: root.start
        y: (root.height - height) / 2
        width: Math.max(0, root.width + root.endExtension - root.start)
        height: 1
        color: root.color
    }
}
