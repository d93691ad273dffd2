import QtQuick
import Norvek.DesignSystem

// A keypad entry whose value is a real text field: a keypad beside it, a physical keyboard
// and taps all edit it. Our on-screen keyboard stays away and the platform's is never asked for.
PosOnScreenKeyboardExcluded {
    id: root

    property string label: ""
    property alias text: field.text
    property alias field: field
    property string currency: ""
    property string supportingText: ""
    property Component trailing: null
    // Applied to every edit before the decimal mark is localised: text in, text out.
    property var inputFilter: null

    readonly property var palette: PosColors.palette
    readonly property color valueColor: root.enabled ? palette.textStrong : palette.textMuted

    signal edited(string text)
    signal submitted(string text)

    implicitWidth: 320
    implicitHeight: entry.implicitHeight

    PosKeypadEntry {
        id: entry
        width: parent.width
        label: root.label
        value: field.text
        active: root.enabled
        supportingText: root.supportingText
        trailing: root.trailing

        Item {
            width: parent ? parent.width : 0
            height: field.implicitHeight
            Row {
                id: readout
                anchors.right: parent.right
                transformOrigin: Item.Right
                scale: implicitWidth > parent.width && implicitWidth > 0 ? parent.width / implicitWidth : 1
                Text {
                    objectName: "keypad-entry-prefix"
                    visible: root.currency !== ""
                    text: PosKeypadEntryRules.currencyPrefix(root.currency)
                    color: root.valueColor
                    font: field.font
                }
                TextInput {
                    id: field
                    objectName: "keypad-entry-input"
                    width: measure.advanceWidth + 2 + 6
                    enabled: root.enabled
                    horizontalAlignment: TextInput.AlignRight
                    color: root.valueColor
                    font: PosColors.theme.font("keypadValue")
                    Accessible.name: root.label
                    TextMetrics {
                        id: measure
                        font: field.font
                        text: field.text === "" ? "0" : field.text
                    }
                    onTextChanged: {
                        let next = root.inputFilter ? root.inputFilter(text) : text
                        next = PosKeypadEntryRules.localiseDecimal(next, root.currency)
                        if (next !== text) {
                            text = next
                            return
                        }
                        root.edited(text)
                    }
                    onAccepted: root.submitted(text)
                    Text {
                        objectName: "keypad-entry-hint"
                        anchors.right: parent.right
                        visible: field.text === ""
                        text: "0"
                        font: field.font
                        color: root.palette.textPlaceholder
                    }
                }
            }
        }
    }

    TapHandler {
        enabled: root.enabled
        onTapped: field.forceActiveFocus()
    }
}
