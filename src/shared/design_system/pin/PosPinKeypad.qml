pragma ComponentBehavior: Bound
import QtQuick
import Norvek.DesignSystem

// The round-key PIN pad in a telephone grid. It holds no PIN: taps go to the owner's
// handlers. Disabled, it keeps its look and no key reacts.
Item {
    id: root

    property string keyPrefix: "pin-key"
    property real keySize: 96
    property real digitFontSize: 32
    property real spacing: 14
    // Without a clear handler the clear position is an empty square.
    property bool hasClear: true

    signal digit(string digit)
    signal backspace()
    signal clear()

    readonly property real keyExtent: PosPinKeypadRules.keyExtent(width, keySize, spacing)
    readonly property var palette: PosColors.palette

    implicitWidth: 3 * keySize + 2 * spacing
    implicitHeight: grid.height

    function press(key) {
        if (!root.enabled) return
        PosHaptics.selectionClick()
        if (key === "clear") root.clear()
        else if (key === "backspace") root.backspace()
        else root.digit(key)
    }

    Column {
        id: grid
        width: parent.width
        spacing: 0

        Repeater {
            model: 4
            delegate: Item {
                id: rowItem
                required property int index
                width: grid.width
                // A gap after each digit row only: the bottom row ends the pad.
                height: root.keyExtent + (index < 3 ? root.spacing : 0)

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: root.spacing

                    Repeater {
                        model: PosPinKeypadRules.keyRow(rowItem.index)
                        delegate: Item {
                            id: key
                            required property string modelData
                            readonly property bool isDigit: modelData !== "clear" && modelData !== "backspace"
                            readonly property bool shown: modelData !== "clear" || root.hasClear
                            readonly property bool pressed: tap.pressed && root.enabled
                            readonly property color foreground: pressed ? root.palette.textOnAccent : root.palette.textStrong

                            objectName: shown ? PosPinKeypadRules.keyName(root.keyPrefix, modelData) : ""
                            width: root.keyExtent
                            height: root.keyExtent

                            Accessible.role: Accessible.Button
                            Accessible.name: PosPinKeypadRules.accessibleName(modelData)
                            Accessible.ignored: !shown

                            Rectangle {
                                anchors.fill: parent
                                visible: key.shown
                                radius: width / 2
                                color: key.pressed ? root.palette.accent
                                     : key.isDigit ? root.palette.groupedFill : "transparent"
                            }
                            Text {
                                anchors.centerIn: parent
                                visible: key.shown && key.modelData !== "backspace"
                                text: key.isDigit ? key.modelData : "Clear"
                                color: key.foreground
                                font: key.isDigit ? PosColors.theme.fontSized("pinDigit", root.digitFontSize) : PosColors.theme.font("pinClear")
                                Accessible.ignored: true
                            }
                            PosLineGlyph {
                                anchors.centerIn: parent
                                visible: key.modelData === "backspace"
                                path: "M21 5H9l-6 7 6 7h12zM12 9l6 6M18 9l-6 6"
                                size: 28
                                color: key.foreground
                            }
                            MouseArea {
                                id: tap
                                anchors.fill: parent
                                enabled: key.shown
                                onClicked: root.press(key.modelData)
                            }
                        }
                    }
                }
            }
        }
    }
}
