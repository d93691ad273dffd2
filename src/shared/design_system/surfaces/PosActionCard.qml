import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// A large choice button: icon, title and an optional description and badge, centred.
// Without a press handler it is disabled; a selected card is filled with the accent.
Item {
    id: root

    // A line icon (PosLineIcons.*) or, for an ad-hoc drawing, a glyph path.
    property var icon
    property string iconPath: ""
    property string title
    property string description: ""
    property Item badge: null
    property Item indicator: null
    property var pressAction: null
    property bool selected: false
    // Set by a grid that stretches its row to the tallest card.
    property real stretchHeight: 0

    readonly property bool actionEnabled: typeof pressAction === "function"
    readonly property var palette: PosColors.palette
    readonly property bool dark: PosColors.dark
    readonly property bool inModal: PosModalShadows.inModal || (RouteNavigator.route !== null && RouteNavigator.route.kind === Route.Dialog)
    readonly property color foreground: selected ? PosColors.theme.filledForeground
                                      : actionEnabled ? palette.ink : palette.textPlaceholder
    readonly property color descriptionColor: selected ? Qt.rgba(1, 1, 1, 0.8)
                                            : actionEnabled ? palette.textMuted : palette.textPlaceholder

    implicitWidth: 160
    implicitHeight: Math.max(112, column.implicitHeight + 28)
    height: Math.max(implicitHeight, stretchHeight)

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: {
        const action = pressAction
        if (actionEnabled) action()
    }

    PosBoxShadow {
        anchors.fill: parent
        radius: 14
        visible: PosCardLayout.actionCardShadow(root.selected, root.dark, root.inModal)
        shadows: PosShadows.card
    }
    Rectangle {
        anchors.fill: parent
        radius: 14
        color: root.selected ? root.palette.accent : root.palette.paper
        border.width: PosCardLayout.actionCardOutline(root.selected, root.dark, root.inModal) ? 1 : 0
        border.color: root.palette.border
    }
    Rectangle {
        anchors.fill: parent
        radius: 14
        color: root.palette.ink
        opacity: area.pressed && root.actionEnabled ? 0.06 : 0
    }
    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 0

        PosIcon {
            objectName: "pos-action-card-icon"
            visible: root.icon !== undefined
            anchors.horizontalCenter: parent.horizontalCenter
            icon: root.icon
            size: 24
            color: root.foreground
        }
        PosLineGlyph {
            visible: root.icon === undefined
            anchors.horizontalCenter: parent.horizontalCenter
            path: root.iconPath
            size: 24
            color: root.foreground
        }
        Item { width: 1; height: 8 }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            wrapMode: Text.Wrap
            color: root.foreground
            font: PosColors.theme.font("cardTitle")
            lineHeight: 1.15
        }
        Item { width: 1; height: 6; visible: root.description.length > 0 }
        Text {
            visible: root.description.length > 0
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.description
            wrapMode: Text.Wrap
            color: root.descriptionColor
            font: PosColors.theme.font("cardSubtitle")
        }
        Item { width: 1; height: 6; visible: root.indicator !== null }
        Item {
            visible: root.indicator !== null
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.indicator ? root.indicator.implicitWidth : 0
            height: root.indicator ? root.indicator.implicitHeight : 0
            data: root.indicator ? [root.indicator] : []
        }
        Item { width: 1; height: 6; visible: root.badge !== null }
        Item {
            visible: root.badge !== null
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.badge ? root.badge.implicitWidth : 0
            height: root.badge ? root.badge.implicitHeight : 0
            data: root.badge ? [root.badge] : []
        }
    }
    Rectangle {
        visible: root.selected
        width: 22
        height: 22
        radius: 11
        color: PosColors.theme.filledForeground
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 10
        anchors.rightMargin: 10

        PosLineGlyph {
            anchors.centerIn: parent
            path: "M5 12l5 5 9-10"
            size: 13
            color: PosColors.palette.accent
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.actionEnabled
        onClicked: {
            const action = root.pressAction
            action()
        }
    }
}
