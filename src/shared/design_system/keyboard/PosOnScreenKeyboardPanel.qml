pragma ComponentBehavior: Bound
import QtQuick
import Norvek.DesignSystem

// The touch keyboard panel: a navigation row and the letters, symbols or numeric layout.
// Nothing in it takes focus, so the edited field keeps it while keys are tapped.
Rectangle {
    id: root

    required property PosOnScreenKeyboard keyboard
    readonly property var palette: PosColors.palette

    objectName: "pos-on-screen-keyboard"
    radius: 24
    color: palette.surface
    Behavior on color { ColorAnimation { duration: 200 } }

    Column {
        objectName: "pos-keyboard-layout"
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.topMargin: 10
        anchors.bottomMargin: 14
        spacing: 8

        Item {
            id: navigation
            width: parent.width
            height: 44

            Row {
                spacing: 8
                anchors.verticalCenter: parent.verticalCenter
                visible: root.keyboard.canNavigate
                Repeater {
                    model: [{ id: "pos-key-previous", label: "Previous field", icon: 0xF004F },
                            { id: "pos-key-next", label: "Next field", icon: 0xF004E }]
                    delegate: Rectangle {
                        required property var modelData
                        objectName: modelData.id
                        width: 40
                        height: 36
                        radius: 18
                        color: root.palette.keyboardKey
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData.label
                        PosIcon {
                            anchors.centerIn: parent
                            icon: parent.modelData.icon
                            size: 20
                            color: root.palette.textStrong
                        }
                        TapHandler { onTapped: root.keyboard.pressKey(parent.modelData.id) }
                    }
                }
            }
            Rectangle {
                objectName: "pos-key-close"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: 36
                width: doneText.implicitWidth + 32
                radius: height / 2
                // The theme's filled-button colours.
                color: root.palette.buttonPrimary
                Accessible.role: Accessible.Button
                Accessible.name: "Close keyboard"
                Text {
                    id: doneText
                    anchors.centerIn: parent
                    text: "Done"
                    color: root.palette.textOnAccent
                    font: PosColors.theme.font("keyboardDone")
                }
                TapHandler { onTapped: root.keyboard.pressKey("pos-key-close") }
            }
        }

        Item {
            id: body
            width: parent.width
            height: parent.height - navigation.height - parent.spacing

            // Letters and symbols: rows sharing the height, keys sharing each row by flex.
            Column {
                anchors.fill: parent
                visible: root.keyboard.layoutName !== "numeric"
                spacing: 6
                Repeater {
                    id: rowRepeater
                    model: root.keyboard.rows
                    delegate: Row {
                        id: keyRow
                        required property var modelData
                        readonly property int flexTotal: root.keyboard.flexTotal(modelData)
                        readonly property real unit: (body.width - 6 * (modelData.length - 1)) / Math.max(1, flexTotal)
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: (body.height - 6 * (rowRepeater.count - 1)) / Math.max(1, rowRepeater.count)
                        spacing: 6
                        Repeater {
                            model: keyRow.modelData
                            delegate: PosKeyboardKey {
                                required property var modelData
                                keyData: modelData
                                keyboard: root.keyboard
                                width: keyRow.unit * (modelData.flex || 1)
                                height: keyRow.height
                            }
                        }
                    }
                }
            }

            // Numeric pad: 60 parts of digits or extras, 23 parts of backspace and enter.
            Item {
                id: pad
                objectName: "pos-numeric-keypad"
                anchors.fill: parent
                visible: root.keyboard.layoutName === "numeric"
                readonly property real leftWidth: (width - 6) * 60 / 83
                readonly property real rowHeight: (height - 18) / 4

                Grid {
                    id: digits
                    columns: 3
                    spacing: 6
                    width: parent.leftWidth
                    Repeater {
                        model: root.keyboard.numericCells
                        delegate: PosKeyboardKey {
                            required property var modelData
                            keyData: modelData
                            keyboard: root.keyboard
                            width: (digits.width - 12) / 3
                            height: pad.rowHeight
                        }
                    }
                }
                Column {
                    x: parent.leftWidth + 6
                    width: parent.width - x
                    spacing: 6
                    PosKeyboardKey {
                        keyData: ({ id: "pos-key-backspace", icon: 0xF000F, role: "function", label: "Backspace" })
                        keyboard: root.keyboard
                        width: parent.width
                        height: pad.rowHeight
                    }
                    PosKeyboardKey {
                        keyData: ({ id: "pos-key-enter", face: root.keyboard.numericEnterLabel, role: "action", label: "Enter" })
                        keyboard: root.keyboard
                        width: parent.width
                        height: pad.rowHeight * 3 + 12
                    }
                }
            }
        }
    }
}
