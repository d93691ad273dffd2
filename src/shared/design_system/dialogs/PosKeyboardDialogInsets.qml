import QtQuick
import Norvek.DesignSystem

// Lays its content out above whichever keyboard covers more of the bottom: the platform's
// or the on-screen one.
Item {
    id: root

    default property alias content: area.data
    readonly property real bottomInset: PosKeyboardInset.dialogBottomInset

    Item {
        id: area
        width: root.width
        height: Math.max(0, root.height - root.bottomInset)
    }
}
