import QtQuick
import Norvek.DesignSystem

// One checklist row: tile or done mark, title and detail, the status at the right from 440 px
// (under the detail below), an optional figure and a chevron when tappable.
Item {
    id: root

    property string glyphPath: ""
    property string title: ""
    property string detail: ""
    property string status: ""
    property string trailingValue: ""
    property bool done: false
    property bool positive: false
    property bool required: false
    property bool muted: false
    property string actionHint: ""
    property bool tappable: false
    property string rowKey: ""
    signal tapped()

    readonly property bool wide: PosPageRules.taskRowWide(width)

    implicitWidth: 480
    implicitHeight: Math.max(62, middle.implicitHeight + 20)

    Accessible.role: tappable ? Accessible.Button : Accessible.StaticText
    Accessible.name: PosPageRules.taskLabel(title, required, status, actionHint)

    MouseArea {
        objectName: root.rowKey
        anchors.fill: parent
        enabled: root.tappable
        hoverEnabled: true
        onClicked: root.tapped()
        Rectangle {
            anchors.fill: parent
            color: parent.containsMouse && root.tappable ? PosColors.palette.groupedFill : "transparent"
        }
    }
    Item {
        id: leading
        x: 16
        width: 36
        height: 36
        anchors.verticalCenter: parent.verticalCenter
        PosDoneMark {
            objectName: "pos-task-done"
            visible: root.done
            anchors.centerIn: parent
            size: 30
        }
        PosGlyphTile {
            visible: !root.done
            anchors.centerIn: parent
            path: root.glyphPath
        }
    }
    Column {
        id: middle
        x: leading.x + leading.width + 10
        width: trailing.x - x - 10
        anchors.verticalCenter: parent.verticalCenter
        Row {
            Text {
                text: root.title
                color: PosColors.palette[PosPageRules.taskTitleRole(root.done, root.muted)]
                font.pixelSize: PosComponentTokens.taskTitleSize
                font.weight: PosComponentTokens.semibold
                Accessible.ignored: true
            }
            Text {
                objectName: "pos-task-required"
                visible: root.required
                text: " *"
                color: PosColors.palette.danger
                font.pixelSize: PosComponentTokens.taskTitleSize
                font.weight: PosComponentTokens.semibold
                Accessible.ignored: true
            }
        }
        Text {
            width: parent.width
            text: root.detail
            wrapMode: Text.Wrap
            color: PosColors.palette.textMuted
            font.pixelSize: PosComponentTokens.labelSize
            Accessible.ignored: true
        }
        Text {
            objectName: "pos-task-status-below"
            visible: !root.wide
            text: root.status
            color: PosColors.palette[PosPageRules.taskStatusRole(root.done, root.positive)]
            font.pixelSize: PosComponentTokens.labelSize
            font.weight: PosComponentTokens.semibold
            Accessible.ignored: true
        }
    }
    Row {
        id: trailing
        x: root.width - 16 - width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        Text {
            visible: root.trailingValue !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: root.trailingValue
            color: PosColors.palette.textStrong
            font.pixelSize: PosComponentTokens.taskTitleSize
            font.weight: PosComponentTokens.semibold
            Accessible.ignored: true
        }
        Text {
            objectName: "pos-task-status-right"
            visible: root.wide
            anchors.verticalCenter: parent.verticalCenter
            text: root.status
            color: PosColors.palette[PosPageRules.taskStatusRole(root.done, root.positive)]
            font.pixelSize: PosComponentTokens.labelSize
            font.weight: PosComponentTokens.semibold
            Accessible.ignored: true
        }
        PosLineGlyph {
            visible: root.tappable
            anchors.verticalCenter: parent.verticalCenter
            path: "M9 6l6 6-6 6"
            size: 14
            color: PosColors.palette.textPlaceholder
        }
    }
}
