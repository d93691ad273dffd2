import QtQuick
import Norvek.DesignSystem

// A setting with a status and an optional command: icon tile, title block, status text and
// button on one top-aligned line from 240 px; below that status and button move to a second,
// end-aligned line.
Item {
    id: root

    property string title: ""
    property string description: ""
    // A line icon code point, or undefined for no tile.
    property var icon: undefined
    // Usually a PosSettingsCommandButton.
    property Item command: null
    property string status: ""
    property bool ok: false
    property bool error: false
    property var descriptionColor: undefined

    readonly property var palette: PosColors.palette
    readonly property bool wide: PosSettingsLayout.actionRowWide(width)
    readonly property bool hasIcon: icon !== undefined && icon !== null
    readonly property bool hasStatus: status.length > 0
    readonly property bool hasCommand: command !== null
    readonly property real commandWidth: command ? command.implicitWidth : 0
    readonly property real titleWidth: wide
        ? PosSettingsLayout.actionTitleWidth(width, hasIcon, hasStatus, statusText.implicitWidth, hasCommand, commandWidth)
        : Math.max(0, width - (hasIcon ? 40 : 0))
    readonly property real statusWidth: wide
        ? PosSettingsLayout.actionStatusWidth(width, hasIcon, hasStatus, statusText.implicitWidth, hasCommand, commandWidth)
        : Math.min(statusText.implicitWidth, Math.max(0, width - (hasCommand ? commandWidth + 10 : 0) - 10))
    readonly property bool secondLine: !wide && (hasStatus || hasCommand)

    implicitWidth: 360
    implicitHeight: Math.max(52, column.implicitHeight + 20)

    Column {
        id: column
        y: 10
        width: root.width
        spacing: 8

        Row {
            id: mainLine
            width: parent.width
            spacing: 10

            Rectangle {
                objectName: "settings-action-tile"
                visible: root.hasIcon
                width: 30
                height: 30
                radius: 8
                color: root.palette.groupedFill
                PosIcon {
                    anchors.centerIn: parent
                    icon: root.hasIcon ? root.icon : 0
                    size: 17
                    color: root.palette.textStrong
                }
            }
            Column {
                id: copy
                width: root.titleWidth
                spacing: 3
                Text {
                    objectName: "settings-action-title"
                    width: parent.width
                    text: root.title
                    wrapMode: Text.Wrap
                    color: root.palette.textStrong
                    font: PosColors.theme.font("settingsTitle")
                }
                Text {
                    objectName: "settings-action-description"
                    visible: PosSettingsLayout.actionShowsDescription(root.description, root.status)
                    width: parent.width
                    text: root.description
                    wrapMode: Text.Wrap
                    color: root.descriptionColor !== undefined && root.descriptionColor !== null
                           ? root.descriptionColor : root.palette.textMuted
                    font: PosColors.theme.font("settingsSubtitle")
                }
            }
            Item {
                id: wideStatusSlot
                visible: root.wide && root.hasStatus
                width: root.statusWidth
                height: statusText.implicitHeight
            }
            Item {
                id: wideCommandSlot
                visible: root.wide && root.hasCommand
                width: root.commandWidth
                height: root.command ? root.command.implicitHeight : 0
            }
        }
        Row {
            id: secondLine
            objectName: "settings-action-second-line"
            visible: root.secondLine
            anchors.right: parent.right
            spacing: 10
            Item {
                id: compactStatusSlot
                visible: root.hasStatus
                width: root.statusWidth
                height: statusText.implicitHeight
            }
            Item {
                id: compactCommandSlot
                visible: root.hasCommand
                width: root.commandWidth
                height: root.command ? root.command.implicitHeight : 0
            }
        }
    }

    // Status and command move between the two lines' slots.
    Text {
        id: statusText
        objectName: "settings-action-status"
        readonly property Item slot: root.wide ? wideStatusSlot : compactStatusSlot
        parent: slot
        visible: root.hasStatus
        width: slot.width
        text: root.status
        elide: Text.ElideRight
        maximumLineCount: 1
        color: root.palette[PosSettingsLayout.actionStatusRole(root.error, root.ok)]
        font: PosColors.theme.fontWeighted("settingsValue", PosSettingsLayout.actionStatusWeight(root.error, root.ok))
    }
    Binding {
        target: root.command
        property: "parent"
        value: root.wide ? wideCommandSlot : compactCommandSlot
    }
}
