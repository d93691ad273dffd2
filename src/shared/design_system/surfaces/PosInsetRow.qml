import QtQuick
import Norvek.DesignSystem

// What every row of an inset group shares: 16 px side padding, a minimum height, the divider
// above every row but the first, and the press highlight.
Item {
    id: root

    property real verticalPadding: 12
    property real minimumHeight: 0
    property bool tappable: false
    default property alias content: body.data
    readonly property alias contentItem: body
    readonly property bool pressed: area.pressed
    signal tapped()

    readonly property var palette: PosColors.palette
    readonly property bool showDivider: !Positioner.isFirstItem

    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(minimumHeight, body.implicitHeight + 2 * verticalPadding)

    Rectangle {
        anchors.fill: parent
        color: root.palette.groupedFill
        visible: root.tappable && area.pressed
    }
    Rectangle {
        visible: root.showDivider
        x: 16
        width: parent.width - 32
        height: 1
        color: root.palette.border
    }
    Item {
        id: body
        x: 16
        y: root.verticalPadding
        width: root.width - 32
        height: root.height - 2 * root.verticalPadding
        implicitHeight: {
            let h = 0
            for (let i = 0; i < children.length; ++i) h = Math.max(h, children[i].implicitHeight)
            return h
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.tappable
        onClicked: root.tapped()
    }
}
