pragma ComponentBehavior: Bound
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// One input of a management form, chosen by the field's kind; values and texts live in the
// form's state.
Item {
    id: root

    required property var modelData
    property ManagementFormState form: null
    property PosDialogOwner dialogOwner: null
    readonly property string kind: modelData.kind
    readonly property bool textKind: kind === "text" || kind === "number" || kind === "secret"
    readonly property string key: modelData.key
    readonly property bool span: modelData.span
    readonly property string posFormKind: span ? "span" : ""

    objectName: modelData.identityKey
    enabled: form !== null && form.inputsEnabled
    implicitWidth: 448
    implicitHeight: textInput.height + choiceInput.height + dateInput.height + toggleInput.height + multipleInput.height

    PosTextField {
        id: textInput
        visible: root.textKind
        width: root.width
        height: visible ? implicitHeight : 0
        label: root.modelData.label
        text: root.textKind ? root.form.controllerOf(root.key).text : ""
        maxLength: root.modelData.maxLength
        decimalNumber: root.kind === "number"
        keyboardType: root.kind === "number" ? "number" : "text"
        readOnly: !root.enabled
        input.echoMode: root.kind === "secret" ? TextInput.Password : TextInput.Normal
        errorText: root.form.revision >= 0 ? root.form.fieldError(root.key) : ""
        onTextChanged: if (root.textKind) root.form.setText(root.key, text)
    }
    PosDropdownField {
        id: choiceInput
        visible: root.kind === "choice"
        width: root.width
        height: visible ? implicitHeight : 0
        label: root.modelData.label
        items: root.modelData.options.map(o => ({ value: o.key, text: o.label }))
        value: root.form.revision >= 0 ? root.form.valueOf(root.key) : undefined
        changedAction: root.enabled ? ((v) => root.form.setValue(root.key, v)) : null
    }
    PosDateField {
        id: dateInput
        visible: root.kind === "date"
        width: root.width
        height: visible ? implicitHeight : 0
        label: root.modelData.label
        controller: root.form.controllerOf(root.key)
        firstDate: new Date(1900, 0, 1)
        lastDate: new Date(2100, 0, 1)
        initialDate: new Date()
        clearable: !root.modelData.required
        dialogOwner: root.dialogOwner
    }
    PosCheckboxListTile {
        id: toggleInput
        visible: root.kind === "toggle"
        width: root.width
        height: visible ? implicitHeight : 0
        title: root.modelData.label
        value: root.form.revision >= 0 && root.form.valueOf(root.key) === true
        action: root.enabled ? ((v) => root.form.setValue(root.key, v)) : null
    }
    Column {
        id: multipleInput
        visible: root.kind === "multiple"
        width: root.width
        height: visible ? implicitHeight : 0
        spacing: 8
        Text {
            text: root.modelData.label
            color: PosColors.palette.textStrong
            font.pixelSize: PosComponentTokens.labelSize
            font.weight: PosComponentTokens.semibold
        }
        PosFormChoiceGroup {
            width: root.width
            Repeater {
                model: root.modelData.options
                delegate: PosCheckboxListTile {
                    required property var modelData
                    title: modelData.label
                    dense: true
                    value: root.form.revision >= 0 && root.form.optionTicked(root.key, modelData.key)
                    action: root.enabled ? ((v) => root.form.setOptionTicked(root.key, modelData.key, v)) : null
                }
            }
        }
    }
}
