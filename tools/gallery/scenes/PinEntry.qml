import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "PIN dots (input, checking, accepted, refused) and keypad"
    settleMs: 200
    Row {
        spacing: 40
        Column {
            spacing: 28
            PosPinDots { length: 4; filled: 2; feedback: 0; dotSize: 22 }
            PosPinDots { length: 4; filled: 4; feedback: 1; dotSize: 22 }
            PosPinDots { length: 6; filled: 6; feedback: 2; dotSize: 22 }
            PosPinDots { length: 4; filled: 4; feedback: 3; dotSize: 22 }
        }
        PosPinKeypad {
            keySize: 80
            digitFontSize: 28
            keyPrefix: "gallery-key"
        }
    }
}
