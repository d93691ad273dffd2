import QtQuick
import Norvek.DesignSystem

// One icon: a line icon by code point (PosLineIcons.clock) or any picture by url, tinted.
// Without a size or colour it takes the ambient icon look. Invisible to accessibility
// unless it has a semantic label.
Item {
    id: root

    property var icon
    property real size: -1
    property var color
    property string semanticLabel: ""

    readonly property real resolvedSize: root.size > 0 ? root.size : root.PosIconTheme.size
    readonly property color resolvedColor: root.color !== undefined ? root.color : root.PosIconTheme.color

    implicitWidth: resolvedSize
    implicitHeight: resolvedSize
    width: resolvedSize
    height: resolvedSize

    Accessible.role: Accessible.Graphic
    Accessible.name: root.semanticLabel
    Accessible.ignored: root.semanticLabel === ""

    PosIconPainter {
        objectName: "pos-icon-painter"
        anchors.fill: parent
        codePoint: typeof root.icon === "number" ? root.icon : 0
        source: typeof root.icon === "number" || root.icon === undefined ? "" : root.icon
        color: root.resolvedColor
    }
}
