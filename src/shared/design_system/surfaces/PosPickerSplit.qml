import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// The two panes of a picker: the list and the chosen item's detail side by side when wide,
// one at a time when narrow (the caller's dialog footer then carries the main action).
Item {
    id: root

    property Item list: null
    property Item detail: null
    property bool showDetail: false
    property var backAction: null
    property Item action: null
    property string backKey: ""
    property string backLabel: "Back"

    readonly property bool wide: PosCardLayout.pickerWide(LayoutMetrics.screenWidth)

    implicitWidth: 640
    implicitHeight: PosCardLayout.pickerSplitHeight(LayoutMetrics.screenHeight)

    Item {
        id: listPane
        visible: root.wide || !root.showDetail
        width: root.wide ? root.width - 14 - 320 : root.width
        height: root.height
        data: root.list ? [root.list] : []
        onWidthChanged: if (root.list) { root.list.width = width; root.list.height = height }
        onHeightChanged: if (root.list) { root.list.width = width; root.list.height = height }
    }

    Column {
        id: detailPane
        visible: root.wide || root.showDetail
        x: root.wide ? root.width - 320 : 0
        width: root.wide ? 320 : root.width
        height: root.height
        spacing: 0

        Item {
            id: backButton
            objectName: root.backKey
            visible: !root.wide
            width: backLabel.implicitWidth + 24
            height: visible ? 44 : 0
            Accessible.role: Accessible.Button
            Accessible.name: root.backLabel
            Text {
                id: backLabel
                anchors.centerIn: parent
                text: root.backLabel
                color: PosColors.palette.ink
                font: PosColors.theme.font("pickerPaneTitle")
            }
            MouseArea {
                anchors.fill: parent
                enabled: typeof root.backAction === "function"
                onClicked: {
                    const action = root.backAction
                    action()
                }
            }
        }
        Flickable {
            id: detailScroll
            width: parent.width
            height: parent.height - (root.wide ? (actionSlot.visible ? actionSlot.height + 12 : 0)
                                               : backButton.height)
            contentHeight: detailHolder.height
            clip: true
            Item {
                id: detailHolder
                width: detailScroll.width
                height: root.detail ? root.detail.implicitHeight : 0
                data: root.detail ? [root.detail] : []
                onWidthChanged: if (root.detail) root.detail.width = width
            }
            // On the view itself, not its scrolling content.
            PosScrollbar {
                parent: detailScroll
                flickable: detailScroll
                automatic: true
                x: detailScroll.width - width - 2
            }
        }
        Item { width: 1; height: 12; visible: actionSlot.visible }
        Item {
            id: actionSlot
            visible: root.wide && root.action !== null
            width: parent.width
            height: root.action ? root.action.implicitHeight : 0
            data: root.action ? [root.action] : []
            onWidthChanged: if (root.action) root.action.width = width
        }
    }
}
