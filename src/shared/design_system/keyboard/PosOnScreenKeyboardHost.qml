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
            model: [{ name: "top", x: 16, y: 0, w: -32, h: 10, dir: 0, vertical: true },
                    { name: "left", x: 0, y: 16, w: 10, h: -32, dir: -1, vertical: false },
                    { name: "right", x: -10, y: 16, w: 10, h: -32, dir: 1, vertical: false },
                    { name: "top-left", x: 0, y: 0, w: 16, h: 16, dir: -1, vertical: true },
                    { name: "top-right", x: -16, y: 0, w: 16, h: 16, dir: 1, vertical: true }]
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
                DragHandler {
                    id: drag
                    target: null
                    onTranslationChanged: {
                        const dx = drag.translation.x - handle.last.x
                        const dy = drag.translation.y - handle.last.y
                        handle.last = Qt.point(drag.translation.x, drag.translation.y)
                        hostState.resizeBy(dx, dy, handle.modelData.dir, handle.modelData.vertical)
                    }
                    onActiveChanged: {
                        if (drag.active) {
                            handle.last = Qt.point(0, 0)
                        } else {
                            hostState.finishResize()
                        }
                    }
                }
            }
        }
    }
}
