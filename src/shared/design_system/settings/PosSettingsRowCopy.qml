import QtQuick
import Norvek.DesignSystem

// The title block of a settings row: the title and, 3 px below, an optional description.
Column {
    id: root

    property string title: ""
    property string description: ""
    property bool copyEnabled: true

    readonly property var palette: PosColors.palette

    spacing: 3

    Text {
        objectName: "settings-row-title"
        width: root.width
        text: root.title
        wrapMode: Text.Wrap
        color: root.palette[PosSettingsLayout.copyTitleRole(root.copyEnabled)]
        font: PosColors.theme.font("settingsTitle")
    }
    Text {
        objectName: "settings-row-description"
        visible: root.description.length > 0
        width: root.width
        text: root.description
        wrapMode: Text.Wrap
        color: root.palette.textMuted
        font: PosColors.theme.font("settingsSubtitle")
    }
}
