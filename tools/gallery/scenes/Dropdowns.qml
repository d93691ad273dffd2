pragma ComponentBehavior: Bound
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// Dropdown fields in their states, and a tree dropdown with its menu open.
GalleryFrame {
    id: frame
    caption: "Dropdowns"
    settleMs: 900

    readonly property var reasons: [
        { value: "damaged", text: "Damaged" }, { value: "expired", text: "Expired" },
        { value: "recount", text: "Recount" }, { value: "theft", text: "Theft", enabled: false }
    ]
    readonly property var categories: [
        { value: "drinks", text: "Drinks" }, { value: "hot", text: "Hot drinks" },
        { value: "coffee", text: "Coffee" }, { value: "tea", text: "Tea" },
        { value: "cold", text: "Cold drinks" }, { value: "juice", text: "Juice" },
        { value: "bakery", text: "Bakery" }, { value: "bread", text: "Bread" },
        { value: "misc", text: "Miscellaneous" }
    ]
    readonly property var parents: ({ hot: "drinks", coffee: "hot", tea: "hot", cold: "drinks", juice: "cold", bread: "bakery" })

    Timer {
        interval: 30
        running: true
        onTriggered: frame.navigator.open(page, { name: "/dropdowns", kind: Route.Page })
    }

    Component {
        id: page
        Rectangle {
            id: pageRoot
            color: pageRoot.PosColors.palette.groupedCanvas

            Text {
                x: 24
                y: 18
                text: frame.caption
                color: pageRoot.PosColors.palette.textMuted
                font.pixelSize: 13
                font.weight: 600
            }

            Grid {
                x: 24
                y: 56
                columns: frame.narrow ? 1 : 2
                columnSpacing: 48
                rowSpacing: 18
                flow: Grid.TopToBottom
                rows: frame.narrow ? 6 : 3

                PosDropdownField {
                    width: 360
                    label: "Reason"
                    items: frame.reasons
                    value: "expired"
                    changedAction: (v) => {}
                }
                PosDropdownField {
                    width: 360
                    label: "Supplier"
                    items: [{ value: "a", text: "Acme Foods" }, { value: "b", text: "Baker Bros" }]
                    changedAction: (v) => {}
                }
                PosDropdownField {
                    width: 360
                    label: "Stock area"
                    items: [{ value: "front", text: "Front store" }]
                    errorText: "Choose where the stock is kept."
                    changedAction: (v) => {}
                }
                PosDropdownField {
                    width: 360
                    label: "Unit"
                    items: [{ value: "kg", text: "Kilogram" }]
                    value: "kg"
                }
                PosDropdownField {
                    id: tree
                    width: 360
                    label: "Category"
                    items: frame.categories
                    parentOf: (v) => frame.parents[v]
                    value: "tea"
                    changedAction: (v) => {}
                }
            }

            Timer {
                interval: 120
                running: true
                onTriggered: {
                    tree.dropdownState.openMenu()
                    tree.dropdownState.toggleFold(6)
                }
            }
        }
    }
}
