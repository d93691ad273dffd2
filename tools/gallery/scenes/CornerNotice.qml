import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "Corner notice card"
    settleMs: 900
    Item {
        anchors.fill: parent
        anchors.margins: -24
        anchors.topMargin: -48
        PosCornerNoticeCard {
            cardKey: "online-order-notice"
            glyph: "M6 7h12l-1 13H7zM9 7V5h6v2"
            glyphColor: "#FF2563EB"
            accentColor: "#FF2563EB"
            title: "New online order"
            status: "Waiting for acceptance"
            viewLabel: "View order"
            viewAction: function() {}
            laterAction: function() {}
            hideAction: function() {}
            moreLabel: "2 more orders waiting"
            peek: true
            reducedMotion: true
            Text { text: "Order 2291 · Collection at 12:40 · R 186,00"; color: PosColors.palette.textMuted; font.pixelSize: 13 }
        }
    }
}
