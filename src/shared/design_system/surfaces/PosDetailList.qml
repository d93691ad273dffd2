pragma ComponentBehavior: Bound
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// Label and value rows: labels in a column of at most 176 px, values wrapping beside them.
Column {
    id: root

    // A list of { label, value }.
    property var entries: []

    readonly property var palette: PosColors.palette
    readonly property real labelWidth: PosCardLayout.detailLabelWidth(width)
    readonly property real gap: PosCardLayout.detailGap(LayoutMetrics.screenWidth)

    spacing: 12

    Repeater {
        model: root.entries
        delegate: Row {
            id: entry
            required property var modelData
            width: root.width
            spacing: root.gap
            Text {
                width: root.labelWidth
                text: entry.modelData.label
                wrapMode: Text.Wrap
                color: root.palette.textMuted
                font: PosColors.theme.font("detailLabel")
                lineHeight: 1.4
            }
            Text {
                width: root.width - root.labelWidth - root.gap
                text: entry.modelData.value
                wrapMode: Text.Wrap
                color: root.palette.ink
                font: PosColors.theme.font("detailCaption")
                lineHeight: 1.4
            }
        }
    }
}
