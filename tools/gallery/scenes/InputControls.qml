import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "Input controls"
    Column {
        width: Math.min(parent.width, 640)
        spacing: 14
        PosTextField { width: parent.width; label: "Product name"; helperText: "Shown on receipts" }
        PosTextField { width: parent.width; label: "Price *"; currencyCode: "zar"; text: "129,50" }
        PosTextField { width: parent.width; label: "Barcode"; errorText: "This barcode is already used." }
        PosCheckboxListTile { width: parent.width; title: "Active"; subtitle: "Sold at the till"; value: true; action: (v) => {} }
        PosSwitchListTile { width: parent.width; title: "Print automatically"; subtitle: "After each paid sale"; value: true; action: (v) => {} }
        PosSettingsStepperRow { width: parent.width; title: "Receipt copies"; description: "Printed for each paid sale"; value: 1; min: 1; max: 3; action: (v) => {} }
        PosKeypadEntry { width: parent.width; label: "Cash counted"; value: "R 1 250,00"; active: true; supportingText: "Count every note and coin." }
    }
}
