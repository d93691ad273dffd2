import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "On-screen keyboard"
    Column {
        width: Math.min(parent.width, 940)
        spacing: 14
        PosOnScreenKeyboard { id: letters; keyboardKind: "text"; canNavigate: true }
        PosOnScreenKeyboard { id: numeric; keyboardKind: "number"; decimalNumber: true; signedNumber: true }
        PosOnScreenKeyboardPanel { width: 920; height: 360; keyboard: letters }
        PosOnScreenKeyboardPanel { width: 580; height: 360; keyboard: numeric }
    }
}
