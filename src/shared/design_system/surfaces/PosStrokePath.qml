import QtQuick
import QtQuick.Shapes
import Norvek.DesignSystem

// One line drawing of path data on the 24 x 24 icon grid, stroked 1.7 with round ends,
// tinted with one colour and scaled to `size`.
Item {
    id: root

    property string path: ""
    property real size: 24
    property color color: PosColors.palette.ink

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Shape {
        width: 24
        height: 24
        scale: root.size / 24
        transformOrigin: Item.TopLeft
        antialiasing: true
        ShapePath {
            strokeColor: root.color
            strokeWidth: 1.7
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: root.path }
        }
    }
}
