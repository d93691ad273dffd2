import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "Management form locked after a save with an unknown outcome"
    Component.onCompleted: openDialog(form)
    settleMs: 900
    Component {
        id: form
        ManagementForm {
            id: management
            title: "Write off balance"
            submitLabel: "Record write-off"
            fields: [
                { key: "amount", label: "Amount", kind: "number", required: true, min: 0 },
                { key: "reason", label: "Reason", kind: "text", required: true, maxLength: 1000 },
                { key: "notify", label: "Notify the customer", kind: "toggle" }
            ]
            initial: ({ amount: 120, reason: "Uncollectable" })
            submit: (values) => { throw { unknownOutcome: true, message: "The write-off may have been recorded. Check the account before trying again." } }
            Timer { interval: 200; running: true; onTriggered: management.form.save() }
        }
    }
}
