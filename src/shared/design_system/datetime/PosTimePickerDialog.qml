import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// The 24-hour time picker, opening in typed entry: hour and minute boxes with steps. Closes
// with the chosen "HH:mm" text, or with nothing.
Item {
    id: root
    objectName: "pos-time-picker"

    property string startText: ""
    property string heading: ""
    readonly property var palette: PosColors.palette
    readonly property alias state: time

    function closeWith(value) {
        if (RouteNavigator.route) RouteNavigator.route.close(value)
    }

    PosTimePickerState {
        id: time
        startText: root.startText
    }

    component Part: Column {
        id: part
        property string key
        property string label
        property string value
        property string error
        signal edited(string text)
        signal step(int delta)
        width: 120
        spacing: 4
        PosFieldIconButton {
            objectName: part.key + "-up"
            anchors.horizontalCenter: parent.horizontalCenter
            icon: PosLineIcons.chevronDown
            rotation: 180
            tooltip: "More"
            action: function() { part.step(1) }
        }
        PosTextField {
            objectName: part.key
            width: parent.width
            label: part.label
            showLabel: false
            hint: "00"
            text: part.value
            maxLength: 2
            keyboardType: "number"
            errorText: part.error !== "" ? " " : ""
            requestedHeight: 64
            input.font: PosColors.theme.font("pickerTimeDigits")
            input.horizontalAlignment: TextInput.AlignHCenter
            onEdited: (value) => part.edited(value)
        }
        PosFieldIconButton {
            objectName: part.key + "-down"
            anchors.horizontalCenter: parent.horizontalCenter
            icon: PosLineIcons.chevronDown
            tooltip: "Less"
            action: function() { part.step(-1) }
        }
    }

    PosAlertDialog {
        anchors.fill: parent
        size: "compact"
        titleItem: PosDialogTitle {
            title: root.heading !== "" ? root.heading : "Select time"
            closeKey: "pos-time-picker-close"
            closeAction: function() { root.closeWith(null) }
        }
        content: Column {
            id: body
            spacing: 8
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                Part {
                    key: "pos-time-picker-hour"
                    label: "Hour"
                    value: time.hourText
                    error: time.hourError
                    onEdited: (value) => time.hourText = value
                    onStep: (delta) => time.stepHour(delta)
                }
                Text {
                    y: 44 + 4 + 10
                    text: ":"
                    color: root.palette.text
                    font: PosColors.theme.font("pickerTimeDigits")
                }
                Part {
                    key: "pos-time-picker-minute"
                    label: "Minute"
                    value: time.minuteText
                    error: time.minuteError
                    onEdited: (value) => time.minuteText = value
                    onStep: (delta) => time.stepMinute(delta)
                }
            }
            Text {
                objectName: "pos-time-picker-error"
                width: body.width
                horizontalAlignment: Text.AlignHCenter
                visible: !time.valid
                text: time.hourError !== "" ? time.hourError : time.minuteError
                color: root.palette.danger
                font: PosColors.theme.font("pickerCaption")
            }
            Text {
                width: body.width
                horizontalAlignment: Text.AlignHCenter
                visible: time.valid
                text: "24-hour clock"
                color: root.palette.textMuted
                font: PosColors.theme.font("pickerCaption")
            }
        }
        actions: [
            PosDecisionButton {
                objectName: "pos-time-picker-cancel"
                kind: "secondary"
                text: "Cancel"
                onClicked: root.closeWith(null)
            },
            PosDecisionButton {
                objectName: "pos-time-picker-confirm"
                text: "Use time"
                enabled: time.valid
                onClicked: root.closeWith(time.result)
            }
        ]
    }
}
