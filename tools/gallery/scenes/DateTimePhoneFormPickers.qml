import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// The calendar picker of a birthday field opened on 29 February 2024 (wide), the time picker
// (light, narrow) and typed entry refusing a day that does not exist (dark, narrow).
GalleryFrame {
    id: frame
    caption: "Date and time pickers"

    Component {
        id: datePicker
        PosDatePickerDialog {}
    }
    Component {
        id: impossibleDate
        // Typed entry of a day that February 2023 does not have.
        PosDatePickerDialog { Component.onCompleted: state.typedText = "2023-02-29" }
    }
    Component {
        id: timePicker
        PosTimePickerDialog {}
    }
    Timer {
        interval: 1
        running: true
        onTriggered: {
            if (frame.narrow && frame.dark) {
                frame.openDialog(impossibleDate, {
                    startDate: "2023-02-28", firstDate: "2020-01-01", lastDate: "2030-12-31",
                    helpText: "Select date", fieldLabel: "Expiry date", entryMode: "input"
                })
            } else if (frame.narrow) {
                frame.openDialog(timePicker, { startText: "7:5", heading: "Opens at" })
            } else {
                frame.openDialog(datePicker, {
                    startDate: "2006-02-28", firstDate: "1904-01-01", lastDate: "2024-02-29",
                    currentDate: "2024-02-29", helpText: "Select birthday", fieldLabel: "Birthday"
                })
            }
        }
    }
}
