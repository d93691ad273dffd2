import QtQuick
import Norvek.DesignSystem

// A centred card replacing a page's content while it is empty, loading or failed.
Flickable {
    id: root

    property var icon: 0
    property string title: ""
    property string message: ""
    property Component action: null
    property string stateKey: ""
    property real maxWidth: 544
    property bool compact: false

    readonly property real padding: compact ? 16 : 20

    contentWidth: width
    contentHeight: Math.max(height, card.height + 2 * padding)
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    implicitHeight: card.height + 2 * padding

    Item {
        id: card
        objectName: root.stateKey
        width: Math.min(root.maxWidth, root.width - 2 * root.padding)
        height: Math.max(root.compact ? 0 : 220, column.implicitHeight)
        x: (root.width - width) / 2
        y: Math.max(root.padding, (root.height - height) / 2)
        Column {
            id: column
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            PosIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                icon: root.icon
                size: 28
                color: PosColors.palette.textMuted
            }
            Item { width: 1; height: 10 }
            Text {
                objectName: "page-state-title"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                lineHeight: 1.4
                text: root.title
                color: PosColors.palette.textStrong
                font.pixelSize: PosGroupedTableRules.messageTitleSize("error")
                font.weight: PosComponentTokens.medium
                Accessible.role: Accessible.AlertMessage
                Accessible.name: root.title + ". " + root.message
            }
            Item { width: 1; height: 6 }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                lineHeight: 1.4
                text: root.message
                color: PosColors.palette.textMuted
                font.pixelSize: PosComponentTokens.smallSize
            }
            Item { width: 1; height: actionLoader.active ? 10 : 0 }
            Loader {
                id: actionLoader
                anchors.horizontalCenter: parent.horizontalCenter
                active: root.action !== null
                sourceComponent: root.action
            }
        }
    }
}
