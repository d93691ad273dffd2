import QtQuick
import Norvek.DesignSystem

// A setting chosen in a field: from 720 px the field sits in a 300 px slot right of the
// title block, below that it stands under it at full width.
Item {
    id: root

    property string title: ""
    property string description: ""
    property Item field: null

    readonly property var palette: PosColors.palette
    readonly property bool wide: PosSettingsLayout.fieldRowWide(width)
    readonly property real fieldHeight: field ? field.implicitHeight : 0

    implicitWidth: 360
    implicitHeight: wide ? Math.max(copy.implicitHeight, fieldHeight)
                         : copy.implicitHeight + 10 + fieldHeight

    Column {
        id: copy
        width: root.wide ? root.width - 28 - 300 : root.width
        spacing: 3
        Text {
            objectName: "settings-field-title"
            width: parent.width
            text: root.title
            wrapMode: Text.Wrap
            color: root.palette.textStrong
            font: PosColors.theme.font("settingsValue")
        }
        Text {
            width: parent.width
            visible: root.description.length > 0
            text: root.description
            wrapMode: Text.Wrap
            color: root.palette.textMuted
            font: PosColors.theme.font("settingsSubtitle")
        }
    }
    Item {
        id: slot
        objectName: "settings-field-slot"
        x: root.wide ? root.width - width : 0
        y: root.wide ? 0 : copy.implicitHeight + 10
        width: root.wide ? 300 : root.width
        height: root.fieldHeight
        data: root.field ? [root.field] : []

        Binding {
            target: root.field
            property: "width"
            value: slot.width
        }
    }
}
