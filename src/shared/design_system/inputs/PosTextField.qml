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
    // Measures by screen class, box by place (outlined on a page, filled in a dialog).
    readonly property posFieldDecoration decoration: root.PosModalFieldScope.decoration
    readonly property bool touch: decoration.touch
    readonly property real inputHeight: decoration.heightFor(requestedHeight)
    readonly property real fontSize: grouped ? PosTextFieldRules.groupedFontSize : decoration.inputFontSize
    readonly property bool hasError: errorText !== ""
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

        Item {
            objectName: "pos-field-label-row"
            visible: root.showLabel && !root.grouped
            width: parent.width
            height: Math.max(root.decoration.labelRowHeight, label.implicitHeight)

            Text {
                id: label
                objectName: "pos-field-label"
                x: root.decoration.labelInset
                width: parent.width - x
                anchors.verticalCenter: parent.verticalCenter
                text: PosTextFieldRules.shownLabel(root.label, root.currencyCode)
                elide: Text.ElideRight
                color: root.decoration.labelColor
                font: PosColors.theme.font("fieldLabel")
                Accessible.ignored: true
            }
        }

        Rectangle {
            id: box
            objectName: "pos-field-box"
            property bool posFieldDecoration: true
            width: parent.width
            height: root.inputHeight
            radius: root.decoration.radius
            color: root.grouped ? "transparent" : root.decoration.fillColor
            border.width: root.grouped ? 0 : root.decoration.outlineWidth(input.activeFocus, root.hasError)
            border.color: root.decoration.outlineColor(input.activeFocus, root.hasError)

            Text {
                id: prefix
                objectName: "pos-field-prefix"
                visible: root.shownPrefix !== ""
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                text: root.shownPrefix
                color: root.palette.textMuted
                font: input.font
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
                font: PosColors.theme.fieldFont(root.fontSize)
                horizontalAlignment: TextInput.AlignLeft
                // Unfocused, the start of the text shows instead (shownStart); focused, the caret.
                opacity: shownStart.visible ? 0 : 1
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
                    color: root.decoration.hintColor
                    font: input.font
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
            }

            // Unfocused, a one-line field shows the start of its text and elides the rest; the
            // input itself would stay scrolled to wherever the caret last was.
            Text {
                id: shownStart
                objectName: "pos-field-shown-text"
                x: input.x
                y: input.y
                width: input.width
                height: input.height
                visible: !input.activeFocus && input.text !== "" && input.echoMode === TextInput.Normal
                text: input.text
                color: input.color
                font: input.font
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: input.horizontalAlignment
                maximumLineCount: 1
                elide: Text.ElideRight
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
            color: root.hasError ? root.palette.danger : root.palette.textMuted
            font: PosColors.theme.font("fieldSupport")
        }
    }
}
