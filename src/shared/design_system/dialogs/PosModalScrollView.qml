import QtQuick
import Norvek.DesignSystem

// The scrolling body of a dialog, with one thin scrollbar of its own instead of the automatic
// one; its content scrolls under the inherited behaviour again. The viewport keeps the body's
// side insets visible so full-width tables are not cut.
PosModalViewport {
    id: root

    property Item child: null
    readonly property alias flickable: flick

    implicitHeight: child ? child.implicitHeight : 0

    PosScrollBehavior {
        anchors.fill: parent
        automaticScrollbars: false
        restoredBelow: holder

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
        PosScrollbar {
            objectName: "pos-modal-scrollbar"
            flickable: flick
            x: root.width - width + PosModalBody.rightInset - 3
        }
    }
}
