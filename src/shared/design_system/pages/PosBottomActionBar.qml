import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// The foot of a page: its actions side by side from 900 px, stacked full width below.
Rectangle {
    id: root

    default property alias actions: holder.data
    readonly property var insets: PosPageTokens.insets(LayoutMetrics.screenWidth)
    readonly property real innerWidth: width - insets.left - insets.right
    readonly property bool row: PosPageRules.bottomBarRow(innerWidth)

    color: PosColors.palette.surface
    implicitHeight: holder.height + 8 + insets.bottom

    Rectangle {
        width: parent.width
        height: 1
        color: PosColors.palette.border
    }
    Item {
        id: holder
        x: root.insets.left
        y: 8
        width: root.innerWidth
        height: root.row ? rowHeight() : columnHeight()
        function rowHeight() {
            let h = 0
            for (let i = 0; i < children.length; ++i) h = Math.max(h, children[i].implicitHeight)
            return h
        }
        function columnHeight() {
            let h = 0
            for (let i = 0; i < children.length; ++i) h += Math.max(44, children[i].implicitHeight) + (i > 0 ? 8 : 0)
            return h
        }
        onChildrenChanged: place()
        onWidthChanged: place()
        function place() {
            const w = PosPageRules.bottomBarButtonWidth(width, children.length)
            let y = 0
            for (let i = 0; i < children.length; ++i) {
                const c = children[i]
                c.width = w
                c.x = root.row ? i * (w + 8) : 0
                c.y = root.row ? 0 : y
                if (!root.row) c.height = Math.max(44, c.implicitHeight)
                y += Math.max(44, c.implicitHeight) + 8
            }
        }
    }
}
