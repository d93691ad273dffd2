import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "Management form with two sections after a save with a missing field"
    Component.onCompleted: openDialog(form)
    settleMs: 900
    Component {
        id: form
        ManagementForm {
            id: management
            title: "Coverage rule"
            submitLabel: "Save changes"
            description: "Staff needed at the front counter."
            fields: [
                { key: "name", label: "Name", section: "Assignment", kind: "text", required: true },
                { key: "weekday", label: "Weekday", section: "Assignment", kind: "choice", required: true,
                  options: [{ key: "1", label: "Monday" }, { key: "2", label: "Tuesday" }] },
                { key: "staff", label: "Minimum staff", section: "Assignment", kind: "number", required: true, min: 0, max: 100 },
                { key: "active", label: "Active", section: "Assignment", kind: "toggle" },
                { key: "start", label: "Start", section: "Schedule", kind: "text", required: true }
            ]
            initial: ({ name: "Lunch rush", weekday: "1", staff: 3, active: true })
            submit: (values) => {}
            Timer { interval: 200; running: true; onTriggered: management.form.save() }
        }
    }
}
