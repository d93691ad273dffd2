import QtQuick
import Norvek.DesignSystem

// A date as "YYYY-MM-DD", chosen from the calendar picker between firstDate and lastDate; the
// text changes only through the picker or the clear button. With `birthday` it is the
// birthday field: its label, heading and dates come from today (`today`, else the clock).
Item {
    id: root

    property string label: ""
    property PosTextController controller: null
    property var firstDate
    property var lastDate
    property var initialDate
    property var currentDate
    property string helpText: ""
    property string errorText: ""
    property bool showLabel: true
    property bool clearable: true
    property PosDialogOwner dialogOwner: null
    property bool grouped: false
    property string hintText: ""
    property bool birthday: false
    property var today
    readonly property bool posDateField: true

    readonly property var birthdayDates: PosDateFieldRules.birthdayRange(root.today)
    readonly property string shownLabel: birthday ? "Birthday" : label
    readonly property string heading: birthday ? "Select birthday" : helpText
    readonly property var first: birthday ? birthdayDates.firstDate : firstDate
    readonly property var last: birthday ? birthdayDates.lastDate : lastDate
    readonly property var initial: birthday ? birthdayDates.initialDate : initialDate
    readonly property string text: controller ? controller.text : ""
    readonly property bool showsClear: PosDateFieldRules.dateShowsClear(clearable || birthday, text)
    readonly property alias field: field

    implicitWidth: field.implicitWidth
    implicitHeight: field.implicitHeight

    function pickDate() {
        if (!root.enabled) return
        PosDateTimePickers.openDatePicker(root, {
            startDate: PosDateFieldRules.datePickerStart(root.text, root.first, root.last, root.initial),
            firstDate: PosDateFieldRules.formatIsoDate(root.first),
            lastDate: PosDateFieldRules.formatIsoDate(root.last),
            currentDate: root.currentDate !== undefined ? PosDateFieldRules.formatIsoDate(root.currentDate)
                       : root.today !== undefined ? PosDateFieldRules.formatIsoDate(root.today) : "",
            helpText: root.heading,
            fieldLabel: root.shownLabel,
            entryMode: "calendarOnly"
        }, root.dialogOwner)
    }

    PosTextField {
        id: field
        objectName: "pos-date-field"
        width: root.width
        label: root.shownLabel
        text: root.text
        hint: PosDateFieldRules.datePlaceholder(root.hintText)
        keyboardType: "datetime"
        readOnly: true
        enabled: root.enabled
        showLabel: root.showLabel
        errorText: root.errorText
        grouped: root.grouped
        suffix: [
            PosFieldIconButton {
                objectName: root.showsClear ? "pos-date-field-clear" : "pos-date-field-calendar"
                anchors.fill: parent
                icon: root.showsClear ? PosLineIcons.cross : PosLineIcons.calendarDays
                tooltip: root.showsClear ? PosDateFieldRules.clearTooltip(root.shownLabel)
                                         : PosDateFieldRules.chooseTooltip(root.shownLabel)
                enabled: root.enabled
                // The calendar is only an icon: the field itself opens the picker.
                action: root.showsClear ? function() { if (root.controller) root.controller.clear() } : null
            }
        ]
    }
    MouseArea {
        objectName: "pos-date-field-open"
        // The whole input box but its suffix button.
        parent: field.input.parent
        anchors.fill: parent
        anchors.rightMargin: Math.min(field.inputHeight, 44)
        enabled: root.enabled
        onClicked: root.pickDate()
    }
}
