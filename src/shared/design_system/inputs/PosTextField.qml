import QtQuick
import Norvek.DesignSystem

// The labelled text input: label row, input box with prefix and suffix, support line. With a
// currency code it is a money field: the symbol in front, the code in the label and only the
// characters of an amount accepted. The caller owns the text.
Item {
    id: root

    property string label: ""
    property alias text: input.text
    property string hint: ""
    property string helperText: ""
    property string errorText: ""
    property string prefixText: ""
    property string currencyCode: ""
    property bool showLabel: true
    property bool readOnly: false
    property bool reserveSupportLine: false
    property bool grouped: false
    property real requestedHeight: -1
    property int maxLength: 32767
    property string keyboardType: "text"
    property bool signedNumber: false
    property bool decimalNumber: false
    property alias input: input
    property alias suffix: suffixSlot.data

    readonly property var palette: PosColors.palette
    readonly property bool touch: width <= 960
    readonly property real inputHeight: PosTextFieldRules.inputHeight(requestedHeight, touch, 0)
    readonly property string shownPrefix: PosTextFieldRules.prefixText(prefixText, currencyCode)
    readonly property string supportText: errorText !== "" ? errorText : helperText !== "" ? helperText : reserveSupportLine ? " " : ""

    signal edited(string text)
    signal submitted(string text)

    implicitWidth: 448
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 6

        Text {
            objectName: "pos-field-label"
            visible: root.showLabel && !root.grouped
            width: parent.width
            text: PosTextFieldRules.shownLabel(root.label, root.currencyCode)
            color: root.palette.text
            font.pixelSize: 12
            font.weight: Font.Medium
            Accessible.ignored: true
        }

        Rectangle {
            id: box
            property bool posFieldDecoration: true
            width: parent.width
            height: root.inputHeight
            radius: 8
            color: root.grouped ? "transparent" : root.palette.surface
            border.width: root.grouped ? 0 : 1
            border.color: root.errorText !== "" ? root.palette.danger
                        : input.activeFocus ? root.palette.accent : root.palette.textPlaceholder

            Text {
                id: prefix
                objectName: "pos-field-prefix"
                visible: root.shownPrefix !== ""
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                text: root.shownPrefix
                color: root.palette.textMuted
                font.pixelSize: root.grouped ? 15 : 16
                Accessible.ignored: true
            }

            TextInput {
                id: input
                objectName: "pos-field-input"
                property string posKeyboardType: root.currencyCode !== "" ? "number" : root.keyboardType
                property bool posKeyboardSigned: root.currencyCode !== "" || root.signedNumber
                property bool posKeyboardDecimal: root.currencyCode !== "" || root.decimalNumber
                property string accepted: ""
                x: prefix.visible ? prefix.x + prefix.width + 8 : 12
                width: parent.width - x - 12 - suffixSlot.width
                y: PosTextFieldRules.singleLineVerticalPadding(box.height, font.pixelSize)
                height: box.height - 2 * y
                verticalAlignment: TextInput.AlignVCenter
                readOnly: root.readOnly
                enabled: root.enabled
                maximumLength: root.maxLength
                clip: true
                color: root.enabled ? root.palette.text : root.palette.textMuted
                font.pixelSize: root.grouped ? 15 : 16
                horizontalAlignment: TextInput.AlignLeft
                Accessible.name: root.label
                Accessible.description: root.errorText !== "" ? root.errorText : root.helperText

                // A money field keeps the previous text when an edit brings anything else.
                onTextChanged: {
                    if (root.currencyCode !== "" && !PosTextFieldRules.acceptsMoneyEdit(text)) {
                        text = accepted
                        return
                    }
                    accepted = text
                }
                onTextEdited: root.edited(text)
                onAccepted: root.submitted(text)

                Text {
                    objectName: "pos-field-placeholder"
                    anchors.fill: parent
                    visible: input.text === ""
                    text: PosTextFieldRules.placeholder(root.hint, root.label, root.readOnly)
                    color: root.palette.textPlaceholder
                    font: input.font
                    elide: Text.ElideRight
                }
            }

            Item {
                id: suffixSlot
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: children.length > 0 ? Math.min(root.inputHeight, 44) : 0
                height: width
            }
        }

        Text {
            objectName: "pos-field-support"
            visible: root.supportText !== ""
            width: parent.width
            text: root.supportText
            wrapMode: Text.Wrap
            color: root.errorText !== "" ? root.palette.danger : root.palette.textMuted
            font.pixelSize: 12
        }
    }
}
