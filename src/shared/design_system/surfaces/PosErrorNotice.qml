import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// A failed load or action, in the danger style or the amber offline style, optionally with
// "Retry" beside the message (room and normal text size) or under it.
Item {
    id: root

    property string message
    // The retry operation; the action shows its progress and refuses a second press.
    property AsyncAction retryAction: null
    property bool retryEnabled: true
    property bool offline: false
    // The operator's text size factor.
    property real textScale: 1

    readonly property var palette: PosColors.palette
    readonly property bool hasRetry: retryAction !== null
    readonly property bool beside: PosNoticeLayout.retryBeside(width - 32, textScale)

    implicitWidth: 480
    implicitHeight: content.height + 32

    Accessible.role: Accessible.AlertMessage
    Accessible.name: message

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: root.offline ? root.palette.warningSurface : root.palette.dangerSurface
        border.width: 1
        border.color: root.offline ? root.palette.warningBorder : root.palette.dangerBorder
    }
    Item {
        id: content
        x: 16
        y: 16
        width: root.width - 32
        height: root.hasRetry && !root.beside ? messageRow.height + 8 + retry.height
                                               : Math.max(messageRow.height, root.hasRetry ? retry.height : 0)

        Row {
            id: messageRow
            width: root.hasRetry && root.beside ? content.width - retry.width - 10 : content.width
            spacing: 8
            PosIcon {
                objectName: "pos-error-notice-icon"
                icon: root.offline ? PosLineIcons.cloudOff : PosLineIcons.alertCircle
                size: 24
                color: root.offline ? root.palette.warningStrong : root.palette.danger
            }
            Text {
                width: messageRow.width - 32
                text: root.message
                wrapMode: Text.Wrap
                color: root.palette.textStrong
                font: PosColors.theme.font("noticeBody")
                lineHeight: 1.45
            }
        }
        PosRecoveryAction {
            id: retry
            objectName: "pos-error-notice-retry"
            visible: root.hasRetry
            label: "Retry"
            primary: false
            actionEnabled: root.retryEnabled
            action: root.retryAction
            x: root.beside ? content.width - width : 0
            y: root.beside ? 0 : messageRow.height + 8
        }
    }
}
