import QtQuick
import Norvek.DesignSystem

// Places the floating toasts of its subtree at the bottom-right corner, at most 420 wide.
// Screens with a bottom bar pass its height as the clearance.
Item {
    id: root

    property real bottomClearance: 0
    default property alias content: holder.data
    // Where a toast goes inside this area.
    readonly property rect toastArea: Qt.rect(PosNoticeLayout.toastLeft(width), 16,
                                              width - PosNoticeLayout.toastLeft(width) - 16,
                                              height - 16 - PosNoticeLayout.toastBottom(bottomClearance))

    Item {
        id: holder
        anchors.fill: parent
    }
}
