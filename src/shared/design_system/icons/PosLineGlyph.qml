import QtQuick
import Norvek.DesignSystem

// A single ad-hoc path on the 24 x 24 grid drawn like a line icon; ink unless coloured.
Item {
    id: root

    required property string path
    required property real size
    property var color

    width: size
    height: size
    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    PosIconPainter {
        anchors.fill: parent
        path: root.path
        color: root.color !== undefined ? root.color : root.PosColors.palette.ink
    }
}
