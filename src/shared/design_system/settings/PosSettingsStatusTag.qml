import QtQuick
import Norvek.DesignSystem

// A pill with a status, warm with a warning outline when it asks for attention.
Rectangle {
    id: root

    property string label: ""
    property bool attention: false

    readonly property var palette: PosColors.palette

    implicitWidth: text.implicitWidth + 16
    implicitHeight: text.implicitHeight + 12
    radius: height / 2
    color: palette[PosSettingsLayout.statusTagFillRole(attention)]
    border.width: 1
    border.color: palette[PosSettingsLayout.statusTagBorderRole(attention)]

    Text {
        id: text
        anchors.centerIn: parent
        text: root.label
        color: root.palette.textStrong
        font: PosColors.theme.font("settingsStatusTag")
    }
}
