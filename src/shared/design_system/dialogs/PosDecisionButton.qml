import QtQuick
import Norvek.DesignSystem

// The decision buttons of dialogs and notice cards: "primary" (filled), "secondary" (a grey
// pill) and "destructive" (red; grey with a placeholder label when disabled). At least 96 x 44,
// 20 px side padding, radius 12, label 15 px semibold.
Item {
    id: root

    property string text
    property string kind: "primary"
    property bool hovered: area.containsMouse
    readonly property bool pressed: area.pressed
    signal clicked()

    readonly property var palette: PosColors.palette
    readonly property color background: {
        if (kind === "secondary") return (pressed || hovered) && enabled ? palette.border : palette.groupedFill
        if (!enabled) return palette.groupedFill
        return kind === "destructive" ? palette.danger : palette.buttonPrimary
    }
    readonly property color foreground: {
        if (kind === "secondary") return enabled ? palette.textStrong : Qt.rgba(palette.textMuted.r, palette.textMuted.g, palette.textMuted.b, 0.45)
        return enabled ? (kind === "destructive" ? palette.textOnAccent : PosColors.theme.filledForeground) : palette.textPlaceholder
    }

    implicitWidth: Math.max(96, label.implicitWidth + 40)
    implicitHeight: 44
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) clicked()

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: root.background
    }
    Rectangle {
        anchors.fill: parent
        radius: 12
        color: PosColors.theme.pressOverlay
        opacity: root.pressed && root.kind !== "secondary" && root.enabled ? 0.12 : 0
    }
    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 40)
        horizontalAlignment: Text.AlignHCenter
        text: root.text
        elide: Text.ElideRight
        color: root.foreground
        font: PosColors.theme.font("footerAction")
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        enabled: root.enabled
        onClicked: root.clicked()
    }
}
