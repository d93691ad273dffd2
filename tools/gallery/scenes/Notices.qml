import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "Inline notices"
    Column {
        width: Math.min(parent.width, 640)
        spacing: 14
        PosNotice { width: parent.width; tone: "info"; title: "Refund complete"; message: "R 120,00 went back to the card ending 4821." }
        PosNotice { width: parent.width; tone: "warning"; message: "Physical cash variance needs review before the day can end." }
        PosErrorNotice { width: parent.width; message: "Could not load the stock levels. Check the connection and try again." }
        PosErrorNotice { width: parent.width; offline: true; message: "Offline: changes are kept on this terminal and sent when the connection is back." }
        PosBackofficeNotice { width: parent.width; title: "Manager access required"; message: "Ask a manager to open the cash drawer without a sale." }
    }
}
