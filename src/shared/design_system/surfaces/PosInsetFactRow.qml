import QtQuick
import Norvek.DesignSystem

// A label on the left half and its value at the end of the right half.
PosInsetRow {
    id: row

    property string label
    property string value
    property color valueColor: "transparent"
    property bool emphasized: false
    property bool muted: false

    verticalPadding: 12
    minimumHeight: 48

    readonly property real half: (contentItem.width - 16) / 2

    Text {
        id: labelText
        width: row.half
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        wrapMode: Text.Wrap
        color: row.muted ? row.palette.textMuted : row.palette.textStrong
        font: PosColors.theme.font(row.emphasized ? "insetFactLabelEmphasized" : "insetRowTitle")
        lineHeight: 1.25
    }
    Text {
        id: valueText
        x: row.half + 16
        width: row.half
        anchors.verticalCenter: parent.verticalCenter
        text: row.value
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignRight
        color: row.valueColor.a > 0 ? row.valueColor : row.palette[PosInsetGroupRules.factValueRole(row.emphasized)]
        font: PosColors.theme.font(row.emphasized ? "insetFactValueEmphasized" : "insetRowTitle")
        lineHeight: 1.25
    }
    Item {
        implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight)
        width: 1
    }
}
