import QtQuick
import Norvek.DesignSystem

// A label in a 120 px slot and a field filling the rest; fields inside align their value to
// the end so values line up along the card's right edge.
PosInsetRow {
    id: row

    property string label
    property Item field: null

    verticalPadding: 8
    minimumHeight: 48

    Text {
        id: labelText
        width: 120
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        wrapMode: Text.Wrap
        color: row.palette.textStrong
        font: PosColors.theme.font("insetRowTitle")
    }
    Item {
        width: 1
        implicitHeight: Math.max(labelText.implicitHeight, slot.implicitHeight)
    }
    PosInsetFieldValue {
        id: slot
        x: 130
        width: row.contentItem.width - 130
        height: row.contentItem.height
        onHeightChanged: if (row.field) row.field.y = (height - row.field.height) / 2
        implicitHeight: row.field ? row.field.implicitHeight : 0
        data: row.field ? [row.field] : []
        onWidthChanged: if (row.field) row.field.width = width
    }
}
