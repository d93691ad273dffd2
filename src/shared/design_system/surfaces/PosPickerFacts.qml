pragma ComponentBehavior: Bound
import QtQuick
import Norvek.DesignSystem

// Label and value pairs wrapped two abreast; a product or supplier takes a whole line.
Flow {
    id: root

    // A list of { label, value }.
    property var facts: []
    // The operator's text size factor.
    property real textScale: 1

    readonly property var palette: PosColors.palette

    spacing: 10

    Repeater {
        model: root.facts
        delegate: Column {
            id: fact
            required property var modelData
            width: PosCardLayout.pickerFactWidth(modelData.label, root.width, root.textScale)
            spacing: 6
            Text {
                width: parent.width
                text: fact.modelData.label
                wrapMode: Text.Wrap
                color: root.palette.textMuted
                font: PosColors.theme.font("detailLabel")
            }
            Text {
                width: parent.width
                text: fact.modelData.value
                wrapMode: Text.Wrap
                color: root.palette.ink
                font: PosColors.theme.font("detailCaption")
                bottomPadding: 6
            }
            Rectangle { width: parent.width; height: 1; color: root.palette.borderStrong }
        }
    }
}
