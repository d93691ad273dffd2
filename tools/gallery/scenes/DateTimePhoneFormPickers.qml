import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// The calendar picker of a birthday field opened on 29 February 2024, and the time picker.
GalleryFrame {
    id: frame
    caption: "Date and time pickers"

    Component {
        id: datePicker
        PosDatePickerDialog {}
    }
    Component {
        id: timePicker
        PosTimePickerDialog {}
    }
    Timer {
        interval: 1
        running: true
        onTriggered: {
            if (frame.narrow) {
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
