import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// The scrolling body of a back-office page: padded by the page insets, its sections stacked
// and stretched to at most 1200 px, centred.
Flickable {
    id: root

    default property alias sections: column.data
    readonly property var insets: PosPageTokens.insets(LayoutMetrics.screenWidth)

    contentWidth: width
    contentHeight: column.implicitHeight + insets.top + insets.bottom
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: column
        y: root.insets.top
        width: PosPageRules.contentWidth(root.width, root.insets.left + root.insets.right)
        x: Math.max(root.insets.left, (root.width - width) / 2)
        spacing: 0
    }
}
