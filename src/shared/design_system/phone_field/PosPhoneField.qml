import QtQuick
import Norvek.DesignSystem

// A phone number as a country choice and a national number; the caller's controller holds
// the international text ("+", the calling code, a space, the number).
Item {
    id: root

    property string label: "Phone"
    property PosTextController controller: null
    property string errorText: ""
    property string hint: ""
    property int maxLength: -1
    property bool grouped: false
    readonly property alias state: phone
    readonly property var palette: PosColors.palette
    readonly property posFieldDecoration decoration: root.PosModalFieldScope.decoration
    // Receives the new international text after each edit.
    signal changed(string text)

    implicitWidth: 448
    implicitHeight: grouped ? number.implicitHeight : labelRow.height + number.implicitHeight

    PosPhoneFieldState {
        id: phone
        maxLength: root.maxLength
        storedText: root.controller ? root.controller.text : ""
        onWrote: (text) => {
            if (root.controller && root.controller.text !== text) root.controller.replace(text)
            root.changed(text)
        }
    }
    onControllerChanged: phone.read(root.controller ? root.controller.text : "")

    Item {
        id: labelRow
        visible: !root.grouped
        width: parent.width
        // The same label row as the text field's, then its 6 px gap.
        height: visible ? Math.max(root.decoration.labelRowHeight, labelText.implicitHeight) + 6 : 0
        Text {
            id: labelText
            objectName: "pos-phone-field-label"
            x: root.decoration.labelInset
            width: parent.width - x
            y: (parent.height - 6 - height) / 2
            text: root.label
            elide: Text.ElideRight
            color: root.decoration.labelColor
            font: PosColors.theme.font("fieldLabel")
            Accessible.ignored: true
        }
    }

    Row {
        y: labelRow.height
        anchors.right: root.grouped ? parent.right : undefined
        spacing: 8

        PosDropdownField {
            id: countryBox
            objectName: phone.countryKey
            width: root.grouped ? 92 : 112
            label: root.label + " country"
            showLabel: false
            grouped: root.grouped
            hint: "Country"
            items: phone.countries
            value: phone.country
            enabled: root.enabled
            searchable: true
            // Search and row label: name, calling code and ISO code.
            optionLabel: (value) => phone.searchLabelOf(value)
            changedAction: (value) => phone.chooseCountry(value)
            selectedBuilder: Component {
                // Made by the dropdown, which hands it the chosen ISO code as `value`.
                Text {
                    property var value
                    objectName: "pos-phone-field-country-label"
                    verticalAlignment: Text.AlignVCenter
                    text: PosPhoneFieldRules.countryLabel(String(value), PosPhoneFieldRules.flagGlyphs)
                    color: PosColors.palette.text
                    font: PosColors.theme.fieldFont(PosModalFieldScope.decoration.inputFontSize)
                    Accessible.name: PosPhoneFieldRules.countryAnnouncement(String(value))
                }
            }
        }

        PosTextField {
            id: number
            objectName: "pos-phone-field-number"
            width: root.grouped ? Math.min(implicitWidth, root.width - countryBox.width - 8)
                                : root.width - countryBox.width - 8
            label: root.label
            showLabel: false
            grouped: root.grouped
            text: phone.number
            hint: root.hint !== "" ? root.hint : "Enter phone number"
            keyboardType: "phone"
            prefixText: phone.prefixText
            maxLength: phone.numberMaxLength
            errorText: root.errorText
            enabled: root.enabled
            onEdited: (value) => {
                phone.editNumber(value)
                number.input.cursorPosition = number.input.text.length
            }
        }
    }
}
