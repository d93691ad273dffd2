import QtQuick
import Norvek.DesignSystem

// A tappable row: optional glyph tile, label and detail, a trailing item and, for the normal
// tone, a chevron. Without a tap handler it is faded and inert.
PosInsetRow {
    id: row

    property string label
    property string detail: ""
    property string glyph: ""
    property Item trailing: null
    // "normal", "link" or "destructive".
    property string tone: "normal"
    // The tap handler; without one the row is faded and inert.
    property var tapAction: null
    readonly property bool actionEnabled: typeof tapAction === "function"

    verticalPadding: 10
    minimumHeight: 52
    tappable: actionEnabled
    onTapped: {
        const action = tapAction
        if (actionEnabled) action()
    }
    opacity: PosInsetGroupRules.actionRowOpacity(actionEnabled)

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: tapped()

    Row {
        id: line
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        Rectangle {
            id: tile
            visible: row.glyph.length > 0
            width: 30
            height: 30
            radius: 8
            color: row.palette.groupedFill
            anchors.verticalCenter: parent.verticalCenter
            PosLineGlyph {
                anchors.centerIn: parent
                path: row.glyph
                size: 17
                color: row.palette.textStrong
            }
        }
        Item { width: tile.visible ? 10 : 0; height: 1 }
        Column {
            id: texts
            width: line.width - (tile.visible ? tile.width + 10 : 0)
                   - (trailingSlot.visible ? trailingSlot.width + 10 : 0)
                   - (chevron.visible ? 22 : 0)
            anchors.verticalCenter: parent.verticalCenter
            Text {
                width: parent.width
                text: row.label
                wrapMode: Text.Wrap
                color: row.palette[PosInsetGroupRules.toneColorRole(row.tone)]
                font: PosColors.theme.fontWeighted("insetRowTitle", PosInsetGroupRules.toneWeight(row.tone))
            }
            Text {
                visible: row.detail.length > 0
                width: parent.width
                text: row.detail
                wrapMode: Text.Wrap
                color: row.palette.textMuted
                font: PosColors.theme.font("insetRowSubtitle")
            }
        }
        Item { width: trailingSlot.visible ? 10 : 0; height: 1 }
        Item {
            id: trailingSlot
            visible: row.trailing !== null
            width: row.trailing ? row.trailing.implicitWidth : 0
            height: row.trailing ? row.trailing.implicitHeight : 0
            anchors.verticalCenter: parent.verticalCenter
            data: row.trailing ? [row.trailing] : []
        }
        Item { width: chevron.visible ? 8 : 0; height: 1 }
        PosLineGlyph {
            id: chevron
            visible: PosInsetGroupRules.toneChevron(row.tone)
            path: "M9 6l6 6-6 6"
            size: 14
            color: row.palette.textPlaceholder
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
