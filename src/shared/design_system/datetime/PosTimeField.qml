import QtQuick
import Norvek.DesignSystem

// A time of day as "HH:mm", chosen from the 24-hour time picker; the text changes only
// through the picker or the clear button.
Item {
    id: root

    property string label: ""
    property PosTextController controller: null
    property string errorText: ""
    readonly property string text: controller ? controller.text : ""
    readonly property bool showsClear: text !== ""
    readonly property alias field: field

    implicitWidth: field.implicitWidth
    implicitHeight: field.implicitHeight

    function pick() {
        if (!root.enabled) return
        PosDateTimePickers.openTimePicker(root, {
            startText: root.text,
            heading: root.label
        })
    }

    PosTextField {
        id: field
        objectName: "pos-time-field"
        width: root.width
        label: root.label
        text: root.text
        hint: "HH:mm"
        keyboardType: "datetime"
        readOnly: true
        enabled: root.enabled
        errorText: root.errorText
        suffix: [
            PosFieldIconButton {
                objectName: root.showsClear ? "pos-time-field-clear" : "pos-time-field-pick"
                anchors.fill: parent
                icon: root.showsClear ? PosLineIcons.cross : PosLineIcons.clock
                tooltip: root.showsClear ? PosDateFieldRules.clearTooltip(root.label)
                                         : PosDateFieldRules.chooseTooltip(root.label)
                enabled: root.enabled
                action: root.showsClear ? function() { if (root.controller) root.controller.clear() }
                                        : function() { root.pick() }
            }
        ]
    }
    MouseArea {
        objectName: "pos-time-field-open"
        // The whole input box but its suffix button.
        parent: field.input.parent
        anchors.fill: parent
        anchors.rightMargin: Math.min(field.inputHeight, 44)
        enabled: root.enabled
        onClicked: root.pick()
    }
}
