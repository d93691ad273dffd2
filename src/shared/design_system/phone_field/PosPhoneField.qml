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
        // The same label row as the text field's.
        height: visible ? labelText.implicitHeight + 6 : 0
        Text {
            id: labelText
            objectName: "pos-phone-field-label"
            width: parent.width
            text: root.label
            color: root.palette.text
            font.pixelSize: 12
            font.weight: Font.Medium
            Accessible.ignored: true
        }
    }

    Row {
        y: labelRow.height
        anchors.right: root.grouped ? parent.right : undefined
        spacing: 8

        Rectangle {
            id: countryBox
            objectName: phone.countryKey
            width: root.grouped ? 92 : 112
            height: number.inputHeight
            radius: 8
            color: root.grouped ? "transparent" : root.palette.surface
            border.width: root.grouped ? 0 : 1
            border.color: root.palette.textPlaceholder
            enabled: root.enabled
            opacity: enabled ? 1 : 0.6
            Accessible.role: Accessible.ComboBox
            Accessible.name: root.label + " country"
            Accessible.description: phone.countryAnnouncement
            Text {
                objectName: "pos-phone-field-country-label"
                anchors.verticalCenter: parent.verticalCenter
                x: 12
                text: phone.countryLabel !== "" ? phone.countryLabel : "Country"
                color: phone.countryLabel !== "" ? root.palette.text : root.palette.textPlaceholder
                font.family: PosColors.theme.fontFamily
                font.pixelSize: root.grouped ? 15 : 16
            }
            PosIcon {
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: 10
                icon: PosLineIcons.chevronDown
                size: 16
                color: root.palette.iconMuted
            }
            TapHandler {
                enabled: root.enabled
                onTapped: phone.openCountryPicker(root)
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
