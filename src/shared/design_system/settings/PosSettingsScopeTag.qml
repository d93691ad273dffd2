import QtQuick
import Norvek.DesignSystem

// A small accent tag that says where a value applies ("Location").
Rectangle {
    id: root

    property string label: ""

    implicitWidth: text.implicitWidth + 16
    implicitHeight: text.implicitHeight + 6
    radius: 6
    color: PosColors.palette.accentSurface

    Text {
        id: text
        anchors.centerIn: parent
        text: root.label
        color: PosColors.palette.accent
        font: PosColors.theme.font("settingsScopeTag")
    }
}
