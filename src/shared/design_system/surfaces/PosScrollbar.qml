import QtQuick
import Norvek.DesignSystem

// A thin vertical scrollbar bound to a flickable, along its right edge. An automatic one is
// shown only where the scroll behaviour gives vertical views a scrollbar.
Item {
    id: root

    property Flickable flickable: null
    property bool automatic: false
    readonly property bool wanted: !automatic || PosScrollBehavior.verticalScrollbar
    readonly property bool overflowing: flickable !== null && flickable.contentHeight > flickable.height

    visible: wanted && overflowing
    width: 4
    height: flickable ? flickable.height : 0
    Accessible.ignored: true

    Rectangle {
        objectName: "pos-scrollbar-thumb"
        y: root.flickable ? root.flickable.visibleArea.yPosition * root.height : 0
        width: parent.width
        height: root.flickable ? root.flickable.visibleArea.heightRatio * root.height : 0
        radius: 2
        color: PosColors.palette.textPlaceholder
        opacity: 0.6
    }
}
