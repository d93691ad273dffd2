pragma ComponentBehavior: Bound
import QtQuick
import Norvek.DesignSystem

// Placed once around the route stack: every editable text field below gets the on-screen
// keyboard while the terminal preference is on. The keyboard sits centred 16 px above the
// bottom, over all content; the inset scope tells forms and dialogs how much it covers.
Item {
    id: root

    default property alias content: contentArea.data
    readonly property PosOnScreenKeyboardHostState keyboardHost: hostState

    PosOnScreenKeyboardHostState {
        id: hostState
        host: root
    }

    // The state puts the content inside a keyboard inset scope and keeps both the host's size.
    Item { id: contentArea }
    Component.onCompleted: hostState.adoptInsetScope(null, contentArea)

    Item {
        id: frame
        objectName: "pos-keyboard-frame"
        visible: hostState.active
        z: 1000
        width: hostState.keyboardWidth
        height: hostState.keyboardHeight
        x: (root.width - width) / 2
        y: root.height - 16 - height

        // Taps on the keyboard belong to the menu the active field sits in, if any.
        PosKeyboardTapRegion {
            objectName: "pos-keyboard-tap-region"
            anchors.fill: parent
            groupId: hostState.tapRegionGroup
        }

        PosOnScreenKeyboardPanel {
            anchors.fill: parent
            keyboard: hostState.keyboard
        }

        // Drag handles: top edge, sides and top corners; none at the bottom.
        Repeater {
            model: [{ name: "top", x: 16, y: 0, w: -32, h: 10, dir: 0, vertical: true, cursor: Qt.SizeVerCursor },
                    { name: "left", x: 0, y: 16, w: 10, h: -32, dir: -1, vertical: false, cursor: Qt.SizeHorCursor },
                    { name: "right", x: -10, y: 16, w: 10, h: -32, dir: 1, vertical: false, cursor: Qt.SizeHorCursor },
                    { name: "top-left", x: 0, y: 0, w: 16, h: 16, dir: -1, vertical: true, cursor: Qt.SizeFDiagCursor },
                    { name: "top-right", x: -16, y: 0, w: 16, h: 16, dir: 1, vertical: true, cursor: Qt.SizeBDiagCursor }]
            delegate: Item {
                id: handle
                required property var modelData
                objectName: "pos-keyboard-resize-" + modelData.name
                x: modelData.x >= 0 ? modelData.x : frame.width + modelData.x
                y: modelData.y
                width: modelData.w > 0 ? modelData.w : frame.width + modelData.w
                height: modelData.h > 0 ? modelData.h : frame.height + modelData.h
                property point last

                Rectangle {
                    anchors.centerIn: parent
                    width: handle.modelData.vertical ? 12 : 3
                    height: handle.modelData.vertical ? 3 : 12
                    radius: 6
                    color: PosColors.palette.textPlaceholder
                }
                // Starts on press (no drag threshold) and reads the pointer on the host's own
                // logical canvas, so the edge follows the finger at any interface scale.
                MouseArea {
                    anchors.fill: parent
                    preventStealing: true
                    cursorShape: handle.modelData.cursor
                    onPressed: (mouse) => { handle.last = mapToItem(root, mouse.x, mouse.y) }
                    onPositionChanged: (mouse) => {
                        if (!pressed)
                            return
                        const at = mapToItem(root, mouse.x, mouse.y)
                        hostState.resizeBy(at.x - handle.last.x, at.y - handle.last.y, handle.modelData.dir,
                                           handle.modelData.vertical)
                        handle.last = at
                    }
                    onReleased: hostState.finishResize()
                    onCanceled: hostState.finishResize()
                }
            }
        }
    }
}
