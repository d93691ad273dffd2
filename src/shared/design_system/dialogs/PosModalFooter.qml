import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// The footer of a dialog: actions at the end, 12 apart; on narrow screens they share the full
// width, an optional leading item then stands above them.
Item {
    id: root

    property list<Item> actions
    // The list as a JavaScript array.
    readonly property var actionList: {
        const out = []
        for (let i = 0; i < actions.length; ++i) out.push(actions[i])
        return out
    }
    property Item leading: null

    readonly property bool narrow: PosDialogFrame.isNarrow(LayoutMetrics.screenWidth)
    readonly property real sideInset: narrow ? 16 : 22
    readonly property real topInset: narrow ? 16 : 10
    readonly property real bottomInset: narrow ? 16 : 22
    readonly property real innerWidth: width - 2 * sideInset
    readonly property real actionsWidth: {
        let w = 0
        for (const a of actionList) w += Math.max(96, a.implicitWidth)
        return w + 12 * Math.max(0, actions.length - 1)
    }
    readonly property bool leadingAbove: narrow && leading !== null
    readonly property real leadingWidth: leading && !leadingAbove ? leading.implicitWidth + (actions.length > 0 ? 12 : 0) : 0
    // Too many actions for one row: they stack downward, aligned to the end.
    readonly property bool stacked: !narrow && actionsWidth > innerWidth - leadingWidth

    implicitHeight: topInset + bottomInset + content.height

    Column {
        id: content
        x: root.sideInset
        y: root.topInset
        width: root.innerWidth
        spacing: 12

        Item {
            visible: root.leadingAbove
            width: parent.width
            height: root.leading ? root.leading.implicitHeight : 0
            data: root.leadingAbove && root.leading ? [root.leading] : []
        }
        Item {
            id: actionArea
            width: parent.width
            height: root.stacked ? stack.height : Math.max(44, leadingSlot.height)

            Item {
                id: leadingSlot
                visible: !root.leadingAbove && root.leading !== null
                width: root.leading ? root.leading.implicitWidth : 0
                height: root.leading ? root.leading.implicitHeight : 0
                anchors.verticalCenter: parent.verticalCenter
                data: !root.leadingAbove && root.leading ? [root.leading] : []
            }
            // Buttons of any kind placed here take the footer's look.
            PosDialogFooterAction {
                objectName: "pos-dialog-footer-actions"
                anchors.fill: parent

                Row {
                    id: row
                    visible: !root.stacked
                    layoutDirection: Qt.RightToLeft
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    children: root.stacked ? [] : root.actionList.slice().reverse()
                }
                Column {
                    id: stack
                    visible: root.stacked
                    anchors.right: parent.right
                    spacing: 12
                    children: root.stacked ? root.actionList : []
                }
            }
        }
    }

    function place() {
        const share = PosDialogFrame.sharedActionWidth(innerWidth, actions.length, 12)
        for (const a of actionList) {
            a.width = narrow ? share : Math.max(96, a.implicitWidth)
            a.height = Math.max(44, a.implicitHeight)
        }
    }
    // Buttons restyle themselves once inside the footer; their widths follow.
    onActionListChanged: {
        for (const a of actionList) a.implicitWidthChanged.connect(root.place)
        place()
    }
    onNarrowChanged: place()
    onInnerWidthChanged: place()
    Component.onCompleted: place()
}
