import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// The header slot of a dialog: at least 50 high, 22 (16 narrow) from the start edge, 2 less
// at the top and end, 8 below.
Item {
    id: root

    property Item child: null
    readonly property bool narrow: PosDialogFrame.isNarrow(LayoutMetrics.screenWidth)
    readonly property real startInset: narrow ? 16 : 22
    readonly property real endInset: startInset - 2
    readonly property bool rtl: LayoutMirroring.enabled

    implicitHeight: Math.max(50, (child ? child.implicitHeight : 0) + endInset + 8)

    Item {
        x: root.rtl ? root.endInset : root.startInset
        y: root.endInset
        width: root.width - root.startInset - root.endInset
        height: root.height - root.endInset - 8
        data: root.child ? [root.child] : []
        onWidthChanged: if (root.child) root.child.width = width
        onHeightChanged: if (root.child) root.child.height = height
    }
}
