import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "Date, time, display-name and phone fields in a form grid"
    scroller: form

    PosTextController { id: birthday; text: "1988-07-14" }
    PosTextController { id: expiry }
    PosTextController { id: opens; text: "07:05" }
    PosTextController { id: closes }
    PosTextController { id: name; text: "Rooibos tea 500 g" }
    PosTextController { id: display }
    PosTextController { id: phone; text: "+27 82 000 0001" }
    PosTextController { id: recipient; text: "+44 20 7946 0000" }

    Flickable {
        id: form
        anchors.fill: parent
        contentHeight: content.height
        clip: true
        Column {
            id: content
            width: Math.min(parent.width, 900)
            spacing: 28
            PosFormFieldGrid {
                width: parent.width
                PosDateField { birthday: true; today: "2024-02-29"; controller: birthday }
                PosDateField {
                    label: "Expiry date"; controller: expiry
                    firstDate: "2024-01-01"; lastDate: "2030-12-31"; initialDate: "2025-06-15"
                }
                PosTimeField { label: "Opens at"; controller: opens }
                PosTimeField { label: "Closes at"; controller: closes; errorText: "Choose a closing time." }
                PosTextField { label: "Name" ; text: name.text }
                PosDisplayNameField { nameController: name; controller: display; hint: "Shown on receipts" }
                PosFormFieldSpan { PosPhoneField { label: "Phone"; controller: phone; maxLength: 40 } }
                PosPhoneField { label: "Recipient phone"; controller: recipient; maxLength: 40 }
                PosPhoneField { label: "Alternative phone"; errorText: "Enter a complete number."; controller: PosTextController {} }
                PosCheckboxListTile { title: "Send receipts by text"; value: true; action: (v) => {} }
                PosCheckboxListTile { title: "Loyalty member"; subtitle: "Earns points"; action: (v) => {} }
                PosCheckboxListTile { title: "Marketing allowed"; action: (v) => {} }
            }
            PosPickerFieldGrid {
                width: Math.min(parent.width, 420)
                PosTextField { label: "Quantity"; text: "12" }
                PosTextField { label: "Unit cost"; currencyCode: "zar"; text: "18,50" }
                PosDateField {
                    label: "Use-by date"; controller: expiry
                    firstDate: "2024-01-01"; lastDate: "2030-12-31"; initialDate: "2025-06-15"
                }
            }
        }
    }
}
