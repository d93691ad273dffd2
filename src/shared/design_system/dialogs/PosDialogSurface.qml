import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// The surface of every dialog. Wide: a centred rounded panel kept `insetPadding` from the
// edges. Narrow (below 640): a bottom sheet across the full width with rounded top corners.
// Both keep clear of the keyboard and mark their content as modal.
Item {
    id: root

    property real insetPadding: 20
    property color backgroundColor: PosColors.palette.surface
    property real elevation: 12
    property color surfaceTintColor: "transparent"
    property real radius: 24
    property bool clipContent: true
    // Wide only: a fixed panel width (negative: the content's own width), height limits and
    // where the panel sits ("center", "top", "bottom").
    property real fixedWidth: -1
    property real minimumHeight: 0
    property real maximumHeight: Infinity
    property string alignment: "center"
    // The content: one item, laid out to the panel's size.
    property Item child: null

    readonly property bool narrow: PosDialogFrame.isNarrow(LayoutMetrics.screenWidth)
    readonly property real bottomInset: PosKeyboardInset.dialogBottomInset
    readonly property real availableHeight: Math.max(0, height - bottomInset)
    readonly property real panelWidth: narrow ? width
        : fixedWidth >= 0 ? fixedWidth
        : Math.min(Math.max(280, child ? child.implicitWidth : 0), Math.max(0, width - 2 * insetPadding))
    readonly property real panelMaxHeight: narrow ? PosDialogFrame.bottomSheetMaxHeight(height, bottomInset)
        : Math.max(0, Math.min(maximumHeight, availableHeight - 2 * insetPadding))
    readonly property real panelHeight: Math.min(Math.max(child ? child.implicitHeight : 0, minimumHeight), panelMaxHeight)
    readonly property alias panel: panel

    PosModalStackMember {}

    PosBoxShadow {
        visible: !root.narrow && root.elevation > 0
        x: panel.x
        y: panel.y
        width: panel.width
        height: panel.height
        radius: root.radius
        shadows: PosShadows.dialog(root.elevation)
    }

    Rectangle {
        id: panel
        objectName: "pos-dialog-surface"
        width: root.panelWidth
        height: root.panelHeight
        x: (root.width - width) / 2
        y: root.narrow ? root.availableHeight - height
         : root.alignment === "top" ? root.insetPadding
         : root.alignment === "bottom" ? root.availableHeight - root.insetPadding - height
         : (root.availableHeight - height) / 2
        radius: root.narrow ? 24 : root.radius
        color: root.backgroundColor

        // A bottom sheet's lower corners are square.
        Rectangle {
            visible: root.narrow
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
        // Presses on the panel stay on the panel, never reaching the barrier below.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: (wheel) => wheel.accepted = true
        }
        PosModalScope {
            anchors.fill: parent
            clip: root.clipContent
            PosModalShadows {
                id: holder
                anchors.fill: parent
                data: root.child ? [root.child] : []
                onWidthChanged: if (root.child) root.child.width = width
                onHeightChanged: if (root.child) root.child.height = height
            }
        }
    }
}
