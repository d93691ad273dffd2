import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "Grouped table with toolbar, selection, row menus, pager and a message"

    Column {
        width: parent.width
        spacing: 12
        PosGroupedTableToolbar {
            width: parent.width
            search: Rectangle {
                implicitHeight: 44
                radius: 10
                color: PosColors.palette.groupedFill
                Text {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Search orders"
                    color: PosColors.palette.textMuted
                    font.pixelSize: PosComponentTokens.rowSize
                }
            }
            trailing: Row {
                spacing: 8
                PosGroupedTableMenu {
                    sorts: [{ value: "newest", label: "Newest first" }, { value: "total", label: "Highest total" }]
                    sort: "newest"
                    pageSizes: true
                    showExport: true
                    exportable: true
                }
                PosGroupedTableFilterButton { count: 2; buttonKey: "orders-filter" }
            }
        }
        PosGroupedTable {
            width: parent.width
            columns: [{ label: "Order", flex: 3 }, { label: "Status", flex: 2 }, { label: "Payment", flex: 3 },
                      { label: "Placed (SAST)", flex: 3 }, { label: "Total", flex: 2, alignEnd: true }]
            selection: ({ single: false, selected: 1, total: 4 })
            rowMenus: true
            rows: [
                { key: "order-row-1", label: "Order A-1001", tappable: true, selected: true,
                  cells: [{ text: "A-1001", style: "title" }, "Paid", "Card", "18 Dec 09:12", "R 412,50"],
                  compact: { title: "A-1001", meta: "18 Dec · 3 items", value: "R 412,50", trailing: "Paid" },
                  menu: [{ label: "Edit" }, { label: "Void", destructive: true }] },
                { key: "order-row-2", label: "Order A-1002", tappable: true, pulse: true,
                  cells: [{ text: "A-1002", style: "title" }, "Pending", "Cash", "18 Dec 09:40", "R 88,00"],
                  compact: { title: "A-1002", meta: "18 Dec · 1 item", value: "R 88,00", trailing: "Pending" } },
                { key: "order-row-3", label: "Order A-1003", tappable: true,
                  cells: [{ text: "A-1003", style: "title" }, "Refunded"],
                  compact: { title: "A-1003", meta: "fewer cells than columns", value: "R 0,00", trailing: "Refunded" } },
                { key: "order-row-4", label: "Order A-1004",
                  cells: [{ text: "A-1004", style: "title" }, "Failed", "Card", "18 Dec 10:02", "R 1 250,00"],
                  compact: { title: "A-1004", meta: "not tappable", value: "R 1 250,00", trailing: "Failed" } }
            ]
        }
        PosGroupedTablePager {
            width: parent.width
            page: 2
            pageSize: 50
            total: 230
        }
        PosGroupedTableSelectionBar {
            width: parent.width
            count: 3
            PosGroupedTableBulkAction { label: "Mark paid" }
            PosGroupedTableBulkAction { label: "Void"; destructive: true }
            PosGroupedTableBulkMenu { items: [{ label: "Export" }] }
        }
        PosGroupedTable {
            width: parent.width
            columns: [{ label: "Order", flex: 1 }]
            message: ({ title: "No orders in this view", detail: "Orders appear here when they match this view.", kind: "empty" })
            messageAction: Component { PosDecisionButton { kind: "secondary"; text: "Retry" } }
        }
    }
}
