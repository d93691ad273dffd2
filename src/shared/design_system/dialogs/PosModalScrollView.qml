import QtQuick
import Norvek.DesignSystem

// The scrolling body of a dialog, with one thin scrollbar; the viewport keeps the body's side
// insets visible so full-width tables are not cut.
PosModalViewport {
    id: root

    property Item child: null
    readonly property alias flickable: flick

    implicitHeight: child ? child.implicitHeight : 0

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: holder.height
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        Item {
            id: holder
            width: flick.width
            height: root.child ? root.child.implicitHeight : 0
            data: root.child ? [root.child] : []
            onWidthChanged: if (root.child) root.child.width = width
        }
    }
    Rectangle {
        visible: flick.contentHeight > flick.height
        x: root.width - width + PosModalBody.rightInset - 3
        y: flick.visibleArea.yPosition * flick.height
        width: 4
        height: flick.visibleArea.heightRatio * flick.height
        radius: 2
        color: PosColors.palette.textPlaceholder
        opacity: 0.6
    }
}
