import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "A grouped table inside a dialog: breakpoint from its columns and slots"
    Component.onCompleted: openDialog(dialog)
    Component {
        id: dialog
        PosAlertDialog {
            title: "Choose a supplier"
            size: "selection"
            content: PosGroupedTable {
                columns: [{ label: "Supplier", flex: 3 }, { label: "Lead time", flex: 2, alignEnd: true }]
                selection: ({ single: true, selected: 1, total: 3 })
                rows: [
                    { label: "Acme Foods", selected: true, tappable: true, cells: ["Acme Foods", "2 days"],
                      compact: { title: "Acme Foods", value: "2 days" } },
                    { label: "Baker Bros", tappable: true, cells: ["Baker Bros", "5 days"],
                      compact: { title: "Baker Bros", value: "5 days" } },
                    { label: "Coastal Dairy", tappable: true, cells: ["Coastal Dairy", "1 day"],
                      compact: { title: "Coastal Dairy", value: "1 day" } }
                ]
            }
            actions: [
                PosDecisionButton { kind: "secondary"; text: "Cancel" },
                PosDecisionButton { kind: "primary"; text: "Choose" }
            ]
        }
    }
}
