import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "Tab selector looks, pill tabs, segment extras, attention marks and status tags"

    property string tab: "open"

    Column {
        width: parent.width
        spacing: 18
        PosTabSelector {
            width: parent.width
            items: [{ value: "open", label: "Open", count: 3 }, { value: "held", label: "Held", required: true },
                    { value: "done", label: "Completed", attentionDot: true, countKey: "done-dot" },
                    { value: "void", label: "Voided" }]
            value: frame.tab
            action: (v) => frame.tab = v
        }
        PosTabSelector {
            width: parent.width
            tabStyle: "workspace"
            items: [{ value: "open", label: "Open" }, { value: "held", label: "Held", count: 12, countIsAttention: true },
                    { value: "done", label: "Completed" }]
            value: frame.tab
            action: (v) => frame.tab = v
        }
        PosTabSelector {
            width: parent.width
            tabStyle: "content"
            items: [{ value: "open", label: "Open", marked: true }, { value: "held", label: "Held", count: 4 },
                    { value: "done", label: "Completed", required: true }]
            value: frame.tab
            action: (v) => frame.tab = v
        }
        PosTabSelector {
            width: 300
            items: [{ value: "a", label: "Breakfast" }, { value: "b", label: "Lunch specials" },
                    { value: "c", label: "Dinner" }, { value: "d", label: "Desserts" }]
            value: "a"
            action: (v) => {}
        }
        PosPillTabs {
            width: parent.width
            tabs: [{ value: "all", label: "All orders" }, { value: "web", label: "Online", count: 2 },
                   { value: "off", label: "Offline", enabled: false }]
            value: "all"
            action: (v) => {}
        }
        PosSegmentedControl {
            width: Math.min(parent.width, 480)
            segments: [{ value: 1, label: "Cash", detail: 12 }, { value: 2, label: "Card", count: 3 },
                       { value: 3, label: "Voucher", attention: true }]
            value: 1
            action: (v) => {}
        }
        Row {
            spacing: 10
            PosAttentionCountBadge { count: 7 }
            PosAttentionCountBadge { count: 100 }
            PosAttentionDot { count: 1; Text { text: "Kitchen"; color: PosColors.palette.textStrong; font.pixelSize: PosComponentTokens.rowSize } }
            PosAttentionIdentity {
                width: 200
                height: 24
                hasProblem: true
                problem: "Price missing"
                attentionIds: []
                includeNotifications: false
                Text { text: "Flat white"; color: PosColors.palette.textStrong; font.pixelSize: PosComponentTokens.rowSize }
            }
        }
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: ["paid", "unpaid", "partially_paid", "needs_attention", "Online", "completed", "failed", "refunded", "held_locally", "  "]
                delegate: PosStatusTag {
                    required property string modelData
                    status: modelData
                    radius: 999
                }
            }
        }
    }
}
