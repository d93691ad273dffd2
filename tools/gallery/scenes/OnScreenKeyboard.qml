import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// Each panel at the size the keyboard host would give it in this window (its default size,
// never wider than the window less 20).
GalleryFrame {
    id: frame
    caption: "On-screen keyboard: letters, then the signed decimal numeric pad"
    scroller: keys
    Flickable {
        id: keys
        anchors.fill: parent
        contentHeight: column.height
        interactive: false
        clip: true
        Column {
            id: column
            width: keys.width
            spacing: 14
            PosOnScreenKeyboard { id: letters; keyboardKind: "text"; canNavigate: true }
            PosOnScreenKeyboard { id: numeric; keyboardKind: "number"; decimalNumber: true; signedNumber: true }
            PosOnScreenKeyboardPanel { width: Math.min(920, keys.width); height: 360; keyboard: letters }
            // The page break: the numeric pad starts on a picture of its own when both do not fit.
            Item { width: 1; height: Math.max(0, keys.height - 360 - 2 * column.spacing) }
            PosOnScreenKeyboardPanel { width: Math.min(580, keys.width); height: 360; keyboard: numeric }
        }
    }
}
