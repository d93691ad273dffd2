import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "Action cards on a page: selected, enabled, disabled"
    PosActionCardGrid {
        width: Math.min(parent.width, 560)
        PosActionCard { iconPath: "M4 7h16v10H4zM4 11h16"; title: "Card"; description: "Tap or insert"; selected: true; pressAction: function() {} }
        PosActionCard { iconPath: "M3 7h18v10H3zM12 12m-2 0a2 2 0 1 0 4 0a2 2 0 1 0-4 0"; title: "Cash"; description: "Count the change"; pressAction: function() {} }
        PosActionCard { iconPath: "M20 12v8H4v-8M2 7h20v5H2zM12 22V7"; title: "Gift card"; description: "Not set up"; }
        PosActionCard { iconPath: "M12 3v18M17 7H9.5a3.5 3.5 0 0 0 0 7h5a3.5 3.5 0 0 1 0 7H6"; title: "Split"; pressAction: function() {} }
        PosActionCard { iconPath: "M4 12h16M12 4v16"; title: "Other"; description: "Voucher or account"; pressAction: function() {} }
    }
}
