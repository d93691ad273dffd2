import QtQuick
import Norvek.DesignSystem

// An on/off settings row: title, optional subtitle and the switch. A tap anywhere on the
// padded row hands the opposite value to `action`; without one the row does nothing.
Item {
    id: root

    property string title: ""
    property string subtitle: ""
    property bool value: false
    property var action: null
    property real horizontalPadding: 0
    property real verticalPadding: 0
    readonly property string posFormKind: "switchTile"

    readonly property bool interactive: typeof action === "function" && enabled
    readonly property var palette: PosColors.palette

    function invoke(next: bool) {
        const handler = root.action
        if (typeof handler === "function") handler(next)
    }

    implicitWidth: 320
    implicitHeight: Math.max(texts.implicitHeight, toggle.implicitHeight) + 2 * verticalPadding

    Column {
        id: texts
        x: root.horizontalPadding
        width: parent.width - 2 * root.horizontalPadding - toggle.width - 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        Text {
            objectName: "pos-switch-tile-title"
            width: parent.width
            text: root.title
            wrapMode: Text.Wrap
            font: PosColors.theme.font("settingsTitle")
            color: root.interactive ? root.palette.textStrong : root.palette.textMuted
        }
        Text {
            width: parent.width
            visible: root.subtitle !== ""
            text: root.subtitle
            wrapMode: Text.Wrap
            font: PosColors.theme.font("settingsSubtitle")
            color: root.palette.textMuted
        }
    }
    PosSwitch {
        id: toggle
        anchors.right: parent.right
        anchors.rightMargin: root.horizontalPadding
        anchors.verticalCenter: parent.verticalCenter
        value: root.value
        action: root.action
        semanticLabel: root.title
    }
    TapHandler {
        enabled: root.interactive
        onTapped: root.invoke(!root.value)
    }
}
