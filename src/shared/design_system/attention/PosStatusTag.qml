import QtQuick
import Norvek.DesignSystem

// A record's status word in a small pill coloured by what it means.
Item {
    id: root

    property string status: ""
    property real radius: 5

    readonly property string tone: PosStatusTagRules.tone(status)
    readonly property bool dark: PosColors.dark
    readonly property color textColour: PosStatusTagRules.toneTextRole(tone) !== ""
        ? PosColors.palette[PosStatusTagRules.toneTextRole(tone)] : PosStatusTagRules.toneText(tone, dark)
    readonly property color fillColour: tone === "paid"
        ? PosStatusTagRules.over(textColour, 0.16, PosColors.palette.surfaceMuted)
        : PosStatusTagRules.toneFillRole(tone) !== "" ? PosColors.palette[PosStatusTagRules.toneFillRole(tone)]
        : PosStatusTagRules.toneFill(tone, dark)

    implicitWidth: tag.width
    implicitHeight: tag.height

    Rectangle {
        id: tag
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(root.width > 0 ? root.width : Infinity, label.implicitWidth + 16)
        height: label.implicitHeight + 8
        radius: root.radius
        color: root.fillColour
        border.width: PosStatusTagRules.outlined(root.tone) ? 1 : 0
        border.color: Qt.alpha(root.textColour, 0.45)
        Text {
            id: label
            objectName: "status-tag-label"
            x: 8
            y: 4
            width: parent.width - 16
            text: PosStatusTagRules.label(root.status)
            elide: Text.ElideRight
            maximumLineCount: 1
            color: root.textColour
            font.pixelSize: PosComponentTokens.smallSize
            font.weight: PosComponentTokens.medium
        }
    }
}
