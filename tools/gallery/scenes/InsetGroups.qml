import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "Inset groups on a page"

    Flow {
        width: parent.width
        spacing: 24
        readonly property real column: frame.narrow ? width : (width - 48) / 3

        PosInsetGroup {
            width: parent.column
            label: "Cash movement"
            footer: "Counted by Thandi at 14:05."
            facts: [{ label: "Opening float", value: "R 500,00" },
                    { label: "Cash sales", value: "R 2 310,40" },
                    { label: "Payouts", value: "-R 120,00" }]
            PosInsetFactRow { label: "Expected in drawer"; value: "R 2 690,40"; emphasized: true }
        }
        PosInsetGroup {
            width: parent.column
            label: "Order actions"
            PosInsetActionRow { label: "Print receipt"; detail: "Front counter printer"; glyph: "M6 9V3h12v6M6 18H4v-6h16v6h-2M8 14h8v7H8z"; tapAction: function() {} }
            PosInsetActionRow { label: "Email receipt"; glyph: "M4 6h16v12H4zM4 7l8 6 8-6"; tapAction: function() {} }
            PosInsetActionRow { label: "Split bill"; tone: "link"; tapAction: function() {} }
            PosInsetActionRow { label: "Void order"; tone: "destructive"; tapAction: function() {} }
            PosInsetActionRow { label: "Refund"; detail: "Manager access required" }
        }
        PosInsetGroup {
            width: parent.column
            label: "Service type"
            PosInsetSelectRow { label: "Dine in"; selected: true; value: "12"; tapAction: function() {} }
            PosInsetSelectRow { label: "Takeaway"; tapAction: function() {} }
            PosInsetSelectRow { label: "Delivery"; unavailableReason: "No driver on shift" }
        }
    }
}
