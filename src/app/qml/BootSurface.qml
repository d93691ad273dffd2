import QtQuick
import Norvek.DesignSystem

// The first surface the terminal shows while it starts.
Rectangle {
    id: surface
    objectName: "boot-surface"
    color: PosColors.palette.shellDark

    required property string productName

    Column {
        anchors.centerIn: parent
        spacing: 12

        Text {
            objectName: "boot-product-name"
            anchors.horizontalCenter: parent.horizontalCenter
            text: surface.productName
            color: PosColors.theme.filledForeground
            font: PosColors.theme.font("bootProductName")
        }
    }
}
