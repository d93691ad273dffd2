import QtQuick
import Norvek.DesignSystem

// A choice row with the round select mark; an unavailable choice shows its reason.
PosInsetRow {
    id: row

    property string label
    property bool selected: false
    property string unavailableReason: ""
    property string value: ""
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
    opacity: PosInsetGroupRules.selectRowOpacity(actionEnabled)

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: selected

    Row {
        id: line
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        PosSelectMark {
            id: mark
            selected: row.selected
            anchors.verticalCenter: parent.verticalCenter
        }
        Column {
            width: line.width - mark.width - 10 - (valueText.visible ? valueText.implicitWidth + 10 : 0)
            anchors.verticalCenter: parent.verticalCenter
            Text {
                width: parent.width
                text: row.label
                wrapMode: Text.Wrap
                color: row.palette.textStrong
                font: PosColors.theme.font("insetRowTitle")
            }
            Text {
                visible: row.unavailableReason.length > 0
                width: parent.width
                text: row.unavailableReason
                wrapMode: Text.Wrap
                color: row.palette.textMuted
                font: PosColors.theme.font("insetRowSubtitle")
            }
        }
        Text {
            id: valueText
            visible: row.value.length > 0
            anchors.verticalCenter: parent.verticalCenter
            text: row.value
            color: row.palette.textStrong
            font: PosColors.theme.font("insetRowTitle")
        }
    }
}
