import QtQuick
import Norvek.DesignSystem

// A card with a label, an optional trailing item and the value read-out; support text below.
Item {
    id: root

    property string label: ""
    property string value: ""
    property bool active: false
    property string supportingText: ""
    // Replaces the default read-out when given (an item, e.g. an editable field).
    default property alias valueDisplay: slot.data
    property Component trailing: null

    readonly property var palette: PosColors.palette

    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 6

        Rectangle {
            width: parent.width
            height: inner.implicitHeight + 32
            radius: 8
            color: root.palette.surfaceMuted
            border.width: 1
            border.color: root.palette.borderStrong

            Column {
                id: inner
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 8
                Item {
                    width: parent.width
                    height: Math.max(labelText.implicitHeight, trailingLoader.height)
                    Text {
                        id: labelText
                        width: parent.width - trailingLoader.width
                        text: root.label
                        color: root.palette.textMuted
                        font: PosColors.theme.font("keypadLabel")
                    }
                    Loader {
                        id: trailingLoader
                        anchors.right: parent.right
                        sourceComponent: root.trailing
                    }
                }
                Item {
                    id: slot
                    width: parent.width
                    height: childrenRect.height
                    visible: children.length > 0
                }
                PosKeypadValue {
                    objectName: "keypad-entry-value"
                    visible: slot.children.length === 0
                    width: parent.width
                    height: visible ? implicitHeight : 0
                    value: root.value
                    showCaret: root.active && visible
                    color: root.active ? root.palette.textStrong : root.palette.textMuted
                }
            }
        }
        Text {
            visible: root.supportingText !== ""
            width: parent.width
            text: root.supportingText
            color: root.palette.textMuted
            font: PosColors.theme.font("keypadSupport")
            wrapMode: Text.Wrap
        }
    }
}
