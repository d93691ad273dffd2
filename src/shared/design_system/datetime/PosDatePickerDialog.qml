pragma ComponentBehavior: Bound
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// The calendar picker: month pages of days between firstDate and lastDate, a year list behind
// the month title, and typed entry where the caller allows it. Closes with the chosen
// "YYYY-MM-DD" text, or with nothing.
Item {
    id: root
    objectName: "pos-date-picker"

    property string startDate: ""
    property string firstDate: ""
    property string lastDate: ""
    property string currentDate: ""
    property string helpText: ""
    property string fieldLabel: ""
    property string entryMode: "calendarOnly"
    readonly property var palette: PosColors.palette
    readonly property alias state: calendar

    function closeWith(value) {
        if (RouteNavigator.route) RouteNavigator.route.close(value)
    }

    PosCalendarState {
        id: calendar
        firstDate: root.firstDate
        lastDate: root.lastDate
        currentDate: root.currentDate
        startDate: root.startDate
        entryMode: root.entryMode
    }

    PosAlertDialog {
        anchors.fill: parent
        size: "compact"
        titleItem: PosDialogTitle {
            title: root.helpText !== "" ? root.helpText : "Select date"
            closeKey: "pos-date-picker-close"
            closeAction: function() { root.closeWith(null) }
        }
        content: Column {
            id: body
            spacing: 8

            Item {
                width: body.width
                height: 40
                Text {
                    objectName: "pos-date-picker-headline"
                    anchors.verticalCenter: parent.verticalCenter
                    text: calendar.headline
                    color: root.palette.textStrong
                    font: PosColors.theme.font("pickerHeading")
                }
                PosFieldIconButton {
                    objectName: "pos-date-picker-entry-mode"
                    visible: calendar.typingAllowed
                    anchors.right: parent.right
                    icon: calendar.entryMode === "input" ? PosLineIcons.calendarDays : PosLineIcons.pencil
                    tooltip: calendar.entryMode === "input" ? "Switch to calendar" : "Switch to input"
                    action: function() { calendar.toggleEntryMode() }
                }
            }

            PosTextField {
                objectName: "pos-date-picker-input"
                visible: calendar.entryMode === "input"
                width: body.width
                label: root.fieldLabel
                hint: "YYYY-MM-DD"
                keyboardType: "datetime"
                text: calendar.typedText
                errorText: calendar.typedError
                onEdited: (value) => calendar.typedText = value
            }

            Item {
                visible: calendar.entryMode !== "input"
                width: body.width
                height: 44
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Text {
                        objectName: "pos-calendar-month"
                        anchors.verticalCenter: parent.verticalCenter
                        text: calendar.monthTitle
                        color: root.palette.text
                        font: PosColors.theme.font("pickerMonth")
                        TapHandler { onTapped: calendar.yearMode = !calendar.yearMode }
                    }
                    PosFieldIconButton {
                        objectName: "pos-calendar-years"
                        width: 32
                        height: 32
                        icon: PosLineIcons.chevronDown
                        iconSize: 16
                        tooltip: "Choose year"
                        action: function() { calendar.yearMode = !calendar.yearMode }
                    }
                }
                Row {
                    anchors.right: parent.right
                    visible: !calendar.yearMode
                    PosFieldIconButton {
                        objectName: "pos-calendar-previous"
                        icon: PosLineIcons.chevronLeft
                        tooltip: "Previous month"
                        enabled: calendar.canShowPrevious
                        action: function() { calendar.showPrevious() }
                    }
                    PosFieldIconButton {
                        objectName: "pos-calendar-next"
                        icon: PosLineIcons.chevronRight
                        tooltip: "Next month"
                        enabled: calendar.canShowNext
                        action: function() { calendar.showNext() }
                    }
                }
            }

            Grid {
                id: days
                visible: calendar.entryMode !== "input" && !calendar.yearMode
                columns: 7
                readonly property real cell: Math.floor(body.width / 7)
                Repeater {
                    model: calendar.weekdays
                    delegate: Text {
                        required property string modelData
                        width: days.cell
                        height: 32
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: modelData
                        color: root.palette.textMuted
                        font: PosColors.theme.font("pickerWeekday")
                    }
                }
                Repeater {
                    model: calendar.cells
                    delegate: Item {
                        id: day
                        required property var modelData
                        objectName: modelData.inMonth ? "pos-calendar-day-" + modelData.date : ""
                        width: days.cell
                        height: 44
                        enabled: modelData.enabled
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData.date
                        Rectangle {
                            visible: day.modelData.inMonth
                            anchors.centerIn: parent
                            width: 40
                            height: 40
                            radius: 20
                            color: day.modelData.selected ? root.palette.accent : "transparent"
                            border.width: day.modelData.today && !day.modelData.selected ? 1 : 0
                            border.color: root.palette.accent
                        }
                        Text {
                            visible: day.modelData.inMonth
                            anchors.centerIn: parent
                            text: day.modelData.day
                            color: day.modelData.selected ? root.palette.textOnAccent
                                 : day.enabled ? root.palette.text : root.palette.textPlaceholder
                            font: PosColors.theme.font("pickerDay")
                        }
                        TapHandler { onTapped: calendar.choose(day.modelData.date) }
                    }
                }
            }

            Flickable {
                id: yearList
                visible: calendar.entryMode !== "input" && calendar.yearMode
                width: body.width
                height: days.implicitHeight
                clip: true
                contentHeight: yearGrid.height
                Grid {
                    id: yearGrid
                    columns: 4
                    Repeater {
                        model: calendar.years
                        delegate: Item {
                            id: yearCell
                            required property int modelData
                            objectName: "pos-calendar-year-" + modelData
                            width: yearList.width / 4
                            height: 48
                            Rectangle {
                                anchors.centerIn: parent
                                width: parent.width - 8
                                height: 36
                                radius: 18
                                color: yearCell.modelData === calendar.shownYear ? root.palette.accent : "transparent"
                            }
                            Text {
                                anchors.centerIn: parent
                                text: yearCell.modelData
                                color: yearCell.modelData === calendar.shownYear ? root.palette.textOnAccent : root.palette.text
                                font: PosColors.theme.font("pickerDay")
                            }
                            TapHandler { onTapped: calendar.chooseYear(yearCell.modelData) }
                        }
                    }
                }
                // Open near the shown year rather than at the newest.
                onVisibleChanged: if (visible) contentY = Math.max(0, Math.min(contentHeight - height,
                    Math.floor(calendar.shownYearIndex / 4) * 48 - height / 2))
            }
        }
        actions: [
            PosDecisionButton {
                objectName: "pos-date-picker-cancel"
                kind: "secondary"
                text: "Cancel"
                onClicked: root.closeWith(null)
            },
            PosDecisionButton {
                objectName: "pos-date-picker-confirm"
                text: "Use date"
                enabled: calendar.result !== ""
                onClicked: root.closeWith(calendar.result)
            }
        ]
    }
}
