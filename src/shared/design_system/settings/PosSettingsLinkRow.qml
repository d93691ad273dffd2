import QtQuick
import Norvek.DesignSystem

// A row that opens something: title, description and a chevron, the whole row one tap
// target. It takes no padding from the row list so its highlight spans the card.
Item {
    id: root

    property string title: ""
    property string description: ""
    property bool destructive: false
    property var tapAction: null
    // Read by the row list: this row pads itself.
    readonly property bool settingsBleedRow: true

    readonly property var palette: PosColors.palette
    readonly property bool hasTap: typeof tapAction === "function" && enabled
    readonly property real inset: PosSettingsInsetScope.bleedInset

    function invoke() {
        const handler = root.tapAction
        if (typeof handler === "function") handler()
    }

    implicitWidth: 360
    implicitHeight: Math.max(52, texts.implicitHeight + 20)

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: description
    Accessible.onPressAction: if (root.hasTap) root.invoke()

    Rectangle {
        objectName: "settings-link-highlight"
        anchors.fill: parent
        color: root.palette.groupedFill
        visible: root.hasTap && (area.pressed || area.containsMouse)
    }
    Column {
        id: texts
        x: root.inset
        width: root.width - 2 * root.inset - 8 - chevron.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        Text {
            objectName: "settings-link-title"
            width: parent.width
            text: root.title
            wrapMode: Text.Wrap
            color: root.palette[PosSettingsLayout.linkTitleRole(root.destructive, root.hasTap)]
            font: PosColors.theme.font("settingsTitle")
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
    PosIcon {
        id: chevron
        x: root.width - root.inset - width
        anchors.verticalCenter: parent.verticalCenter
        icon: 0xF0020
        size: 16
        color: root.palette.textPlaceholder
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.hasTap
        hoverEnabled: true
        cursorShape: root.hasTap ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.invoke()
    }
}
