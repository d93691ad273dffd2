import QtQuick
import Norvek.DesignSystem

// A large right-aligned read-out with a blinking caret, scaled down (never up) to fit.
Item {
    id: root

    property string value: ""
    property bool showCaret: false
    property color color: PosColors.palette.textStrong
    property real fontSize: 36
    property int fontWeight: Font.DemiBold
    property bool reducedMotion: false

    // As narrow as its content when nobody gives it a width; a zero width would scale it away.
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    PosKeypadCaret {
        id: caret
        value: root.value
        showCaret: root.showCaret
        reducedMotion: root.reducedMotion
    }

    Row {
        id: row
        spacing: 6
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        transformOrigin: Item.Right
        scale: implicitWidth > root.width && implicitWidth > 0 ? root.width / implicitWidth : 1

        Text {
            objectName: "keypad-value-text"
            text: root.value
            color: root.color
            font.pixelSize: root.fontSize
            font.weight: root.fontWeight
        }
        Rectangle {
            objectName: "keypad-input-caret"
            visible: root.showCaret
            width: 2
            height: root.fontSize
            anchors.verticalCenter: parent.verticalCenter
            color: root.color
            opacity: caret.caretVisible ? 1 : 0
            Accessible.ignored: true
        }
    }
}
