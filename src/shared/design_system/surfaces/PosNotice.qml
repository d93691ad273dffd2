import QtQuick
import Norvek.DesignSystem

// A boxed information or warning message across the full width, read out when it changes.
Item {
    id: root

    property string message
    // "info" or "warning".
    property string tone: "info"
    property string title: ""

    readonly property var palette: PosColors.palette
    readonly property bool warning: tone === "warning"

    implicitWidth: 400
    implicitHeight: row.implicitHeight + 20

    Accessible.role: Accessible.AlertMessage
    Accessible.name: title.length > 0 ? title + ". " + message : message

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: root.warning ? root.palette.warningSurface : root.palette.tagSurface
        border.width: 1
        border.color: root.warning ? root.palette.warningBorder : root.palette.tagBorder
    }
    Row {
        id: row
        x: 10
        y: 10
        width: root.width - 20
        spacing: 8
        PosIcon {
            objectName: "pos-notice-icon"
            icon: root.warning ? PosLineIcons.warningTriangle : PosLineIcons.infoCircle
            size: 24
            color: root.warning ? root.palette.warningStrong : root.palette.tagText
        }
        Column {
            width: row.width - 32
            Text {
                visible: root.title.length > 0
                width: parent.width
                text: root.title
                wrapMode: Text.Wrap
                color: root.palette.textStrong
                font: PosColors.theme.font("noticeTitle")
                bottomPadding: 6
            }
            Text {
                width: parent.width
                text: root.message
                wrapMode: Text.Wrap
                color: root.palette.textStrong
                font: PosColors.theme.font("noticeBody")
                lineHeight: 1.45
            }
        }
    }
}
