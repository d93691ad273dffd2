import QtQuick
import Norvek.DesignSystem

// The display name of a catalogue record, with a button that copies the record's name in.
Item {
    id: root

    property PosTextController nameController: null
    property PosTextController controller: null
    property string hint: ""
    property string errorText: ""
    readonly property string name: nameController ? nameController.text.trim() : ""
    readonly property bool copyEnabled: PosDateFieldRules.copyNameEnabled(nameController ? nameController.text : "",
                                                                          controller ? controller.text : "")

    implicitWidth: field.implicitWidth
    implicitHeight: field.implicitHeight

    PosTextField {
        id: field
        objectName: "pos-display-name-field"
        width: root.width
        label: "Display name"
        text: root.controller ? root.controller.text : ""
        hint: root.hint
        errorText: root.errorText
        onEdited: (value) => { if (root.controller) root.controller.text = value }
        suffix: [
            PosFieldIconButton {
                objectName: "pos-display-name-copy"
                width: 44
                height: 44
                icon: PosLineIcons.copy
                iconSize: 18
                tooltip: "Use name as display name"
                enabled: root.copyEnabled
                action: function() { if (root.controller) root.controller.replace(root.name) }
            }
        ]
    }
}
