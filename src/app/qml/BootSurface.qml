import QtQuick

// The first surface the terminal shows while it starts.
Rectangle {
    id: surface
    objectName: "boot-surface"
    color: "#10151c"

    required property string productName

    Column {
        anchors.centerIn: parent
        spacing: 12

        Text {
            objectName: "boot-product-name"
            anchors.horizontalCenter: parent.horizontalCenter
            text: surface.productName
            color: "#f4f6f8"
            font.pixelSize: 48
            font.weight: Font.DemiBold
        }
    }
}
