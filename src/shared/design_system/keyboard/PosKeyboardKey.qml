import QtQuick
import Norvek.DesignSystem

// One key of the on-screen keyboard; taps go to the keyboard state. An empty cell (no id)
// only takes its share of the row.
Item {
    id: root

    required property var keyData
    required property PosOnScreenKeyboard keyboard

    readonly property var palette: PosColors.palette
    readonly property bool empty: !keyData.id
    readonly property string role: keyData.role || "character"
    readonly property color faceColor: role === "action" ? palette.textOnAccent : palette.textStrong

    objectName: keyData.id || ""
    Accessible.role: Accessible.Button
    Accessible.name: keyData.label || ""
    Accessible.ignored: empty

    Rectangle {
        anchors.fill: parent
        visible: !root.empty
        radius: 12
        color: root.role === "action" ? root.palette.accent
             : root.role === "character" || root.keyData.selected ? root.palette.keyboardKey
             : root.palette.keyboardFunctionKey
        Behavior on color { ColorAnimation { duration: 200 } }
    }
    Text {
        anchors.centerIn: parent
        visible: !root.empty && !root.keyData.icon
        text: root.keyData.face || ""
        color: root.faceColor
        font: PosColors.theme.font(root.role === "character" ? "keyboardCharacterKey" : "keyboardFunctionKey")
        Accessible.ignored: true
    }
    PosIcon {
        anchors.centerIn: parent
        visible: !root.empty && !!root.keyData.icon
        icon: root.keyData.icon || 0
        size: 22
        color: root.faceColor
    }
    TapHandler {
        enabled: !root.empty
        onTapped: root.keyboard.pressKey(root.keyData.id)
    }
}
