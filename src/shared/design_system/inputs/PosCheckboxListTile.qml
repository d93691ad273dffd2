import QtQuick
import Norvek.DesignSystem

// A checkbox with a title and an optional subtitle as one tappable row. The caller owns the
// value; a tap hands the new state to `nullableAction` when given, else to `action`; without
// either the tile is disabled.
Item {
    id: root

    property string title: ""
    property string subtitle: ""
    property bool value: false
    property var action: null
    // Receives the change unchanged and replaces `action` when given.
    property var nullableAction: null
    property bool dense: false
    // Recognised by the form layouts.
    readonly property string posFormKind: "checkboxTile"

    readonly property var changeAction: typeof nullableAction === "function" ? nullableAction
                                      : typeof action === "function" ? action : null
    readonly property bool interactive: changeAction !== null && enabled
    readonly property bool touch: width <= 960
    readonly property var palette: PosColors.palette

    function invoke(next: bool) {
        const handler = root.changeAction
        if (typeof handler === "function") handler(next)
    }

    implicitWidth: 320
    implicitHeight: Math.max(44, texts.implicitHeight)

    Accessible.role: Accessible.CheckBox
    Accessible.name: title
    Accessible.checked: value

    Rectangle {
        id: box
        objectName: "pos-checkbox"
        width: 18
        height: 18
        radius: 4
        anchors.verticalCenter: parent.verticalCenter
        color: root.value ? root.palette.accent : "transparent"
        border.width: root.value ? 0 : 2
        border.color: root.palette.textMuted
        opacity: root.interactive ? 1 : 0.5
        Text {
            anchors.centerIn: parent
            visible: root.value
            text: "\u2713"
            color: root.palette.textOnAccent
            font.pixelSize: 14
        }
    }
    Column {
        id: texts
        x: box.width + 8
        width: parent.width - x
        anchors.verticalCenter: parent.verticalCenter
        Text {
            width: parent.width
            text: root.title
            wrapMode: Text.Wrap
            lineHeight: 1.4
            font.pixelSize: root.touch ? 16 : 13.5
            color: root.interactive ? root.palette.text : root.palette.textMuted
        }
        Text {
            width: parent.width
            visible: root.subtitle !== ""
            text: root.subtitle
            wrapMode: Text.Wrap
            lineHeight: 1.4
            font.pixelSize: 12
            color: root.palette.textMuted
        }
    }
    TapHandler {
        enabled: root.interactive
        onTapped: root.invoke(!root.value)
    }
}
