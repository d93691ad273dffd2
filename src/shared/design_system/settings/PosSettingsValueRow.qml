import QtQuick
import Norvek.DesignSystem

// A read-only setting: title and value on one line from 300 px (a third and two thirds),
// stacked below that. The "Location" tag shows only on the one-line form.
Item {
    id: root

    property string title: ""
    property string value: ""
    property bool selectable: false
    property bool locationScoped: false
    // Undefined keeps the muted value colour; a given colour also makes it bold.
    property var valueColor: undefined

    readonly property var palette: PosColors.palette
    readonly property bool oneLine: PosSettingsLayout.valueRowOneLine(width)
    readonly property bool hasValueColor: valueColor !== undefined && valueColor !== null
    readonly property real contentHeight: oneLine ? Math.max(titleText.implicitHeight, valueArea.implicitHeight)
                                                  : titleText.implicitHeight + 6 + valueArea.implicitHeight

    implicitWidth: 360
    implicitHeight: Math.max(52, contentHeight + 20)

    Text {
        id: titleText
        objectName: "settings-value-title"
        y: root.oneLine ? (root.height - root.contentHeight) / 2 : 10
        width: root.oneLine ? PosSettingsLayout.valueTitleWidth(root.width) : root.width
        text: root.title
        wrapMode: Text.Wrap
        color: root.palette.textStrong
        font: PosColors.theme.font("settingsTitle")
    }
    Row {
        id: valueArea
        x: root.oneLine ? root.width - width : 0
        y: root.oneLine ? (root.height - root.contentHeight) / 2 : titleText.y + titleText.implicitHeight + 6
        width: root.oneLine ? PosSettingsLayout.valueAreaWidth(root.width) : root.width
        layoutDirection: root.oneLine ? Qt.RightToLeft : Qt.LeftToRight
        spacing: 8

        TextEdit {
            id: valueText
            objectName: "settings-value"
            width: Math.min(implicitWidth, valueArea.width - (tag.visible ? tag.width + 8 : 0))
            text: root.value
            readOnly: true
            selectByMouse: root.selectable
            activeFocusOnPress: root.selectable
            wrapMode: TextEdit.Wrap
            horizontalAlignment: root.oneLine ? TextEdit.AlignRight : TextEdit.AlignLeft
            color: root.hasValueColor ? root.valueColor : root.palette.textMuted
            font: PosColors.theme.fontWeighted("settingsValue", PosSettingsLayout.valueWeight(root.hasValueColor))
        }
        PosSettingsScopeTag {
            id: tag
            objectName: "settings-value-scope"
            visible: root.locationScoped && root.oneLine
            label: "Location"
        }
    }
}
