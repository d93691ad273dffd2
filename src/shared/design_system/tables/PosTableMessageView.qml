import QtQuick
import Norvek.DesignSystem

// A table's loading, error, empty or no-results message in an inset card.
PosInsetGroup {
    id: root

    property var message: null
    property Component action: null
    readonly property string kind: message ? message.kind : "loading"
    readonly property string detail: PosGroupedTableRules.messageDetail(message && message.detail ? message.detail : "")
    readonly property int icon: PosGroupedTableRules.messageIcon(kind)

    Item {
        width: root.width
        implicitHeight: column.implicitHeight + 64
        Column {
            id: column
            x: 32
            y: 32
            width: parent.width - 64
            spacing: 0
            PosIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.icon !== 0
                icon: root.icon
                size: 28
                color: PosColors.palette.textMuted
            }
            Item { width: 1; height: root.icon !== 0 ? 10 : 0 }
            Text {
                objectName: "table-message-title"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.message ? root.message.title : ""
                lineHeight: root.kind === "loading" ? 1 : 1.4
                color: PosColors.palette[PosGroupedTableRules.messageTitleRole(root.kind)]
                font.pixelSize: PosGroupedTableRules.messageTitleSize(root.kind)
                font.weight: PosGroupedTableRules.messageTitleWeight(root.kind)
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text + (root.detail !== "" ? ". " + root.detail : "")
            }
            Item { width: 1; height: root.detail !== "" ? 6 : 0 }
            Text {
                objectName: "table-message-detail"
                visible: root.detail !== ""
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.detail
                lineHeight: 1.4
                color: PosColors.palette.textMuted
                font.pixelSize: PosComponentTokens.smallSize
            }
            Item {
                width: 1
                height: actionLoader.active ? 10 : 0
            }
            Loader {
                id: actionLoader
                objectName: "table-message-action"
                anchors.horizontalCenter: parent.horizontalCenter
                active: root.action !== null && PosGroupedTableRules.messageShowsAction(root.kind)
                sourceComponent: root.action
            }
        }
    }
}
