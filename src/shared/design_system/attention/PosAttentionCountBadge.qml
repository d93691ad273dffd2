import QtQuick
import Norvek.DesignSystem

// How many items behind an entry need attention: "99+" above 99, nothing below 1.
Rectangle {
    id: root

    property int count: 0

    visible: PosStatusTagRules.badgeShown(count)
    implicitWidth: visible ? Math.max(24, label.implicitWidth + 12) : 0
    implicitHeight: visible ? 24 : 0
    radius: height / 2
    color: PosStatusTagRules.badgeColour(PosColors.dark)
    Accessible.role: Accessible.StaticText
    Accessible.name: PosStatusTagRules.attentionLabel(count)

    Text {
        id: label
        objectName: "attention-badge-text"
        anchors.centerIn: parent
        text: PosStatusTagRules.badgeText(root.count)
        color: PosColors.palette.textOnAccent
        font.pixelSize: PosComponentTokens.smallSize
        font.weight: PosComponentTokens.semibold
        Accessible.ignored: true
    }
}
