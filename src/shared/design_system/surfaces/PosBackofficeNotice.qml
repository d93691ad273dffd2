import QtQuick
import Norvek.DesignSystem

// A small muted note that an operation needs other rights.
Item {
    id: root

    property string title
    property string message

    readonly property var palette: PosColors.palette

    implicitWidth: 400
    implicitHeight: row.implicitHeight + 20

    Accessible.role: Accessible.AlertMessage
    Accessible.name: title + ". " + message

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: root.palette.surfaceMuted
        border.width: 1
        border.color: root.palette.border
    }
    Row {
        id: row
        x: 10
        y: 10
        width: root.width - 20
        spacing: 10
        PosIcon {
            objectName: "pos-backoffice-notice-icon"
            icon: PosLineIcons.infoCircle
            size: 18
            color: root.palette.iconMuted
        }
        Column {
            width: row.width - 28
            spacing: 6
            Text {
                width: parent.width
                text: root.title
                wrapMode: Text.Wrap
                color: root.palette.textStrong
                font: PosColors.theme.font("noticeCaptionStrong")
            }
            Text {
                width: parent.width
                text: root.message
                wrapMode: Text.Wrap
                color: root.palette.textMuted
                font: PosColors.theme.font("noticeCaption")
            }
        }
    }
}
