import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// A secondary pane shown inline beside the screen's content, or, on narrow screens (or when
// forced), as a dialog route above it. The choice is made when the pane opens.
Item {
    id: root

    property bool open: false
    property bool forceModal: false
    // Wrap the pane in a dialog surface when it is a dialog route.
    property bool surface: false
    // The pane's content when it is a dialog route.
    property Component modalBuilder: null
    // Called when the dialog route was closed from inside (Back, say).
    property var closedAction: null
    // The screen's content; it lays the pane out inline while this is false.
    readonly property bool presentedAsModal: paneState.presentedAsModal
    default property alias content: holder.data

    property bool syncScheduled: false

    PosAdaptiveModalState {
        id: paneState
        pane: root
        routeContent: paneRoute
        onClosedFromInside: {
            const action = root.closedAction
            if (typeof action === "function") action()
        }
    }

    // The route follows after the frame, once the pane's parameters have settled.
    function rebuild() {
        paneState.build(root.open, root.forceModal, LayoutMetrics.screenWidth)
        if (!root.syncScheduled) {
            root.syncScheduled = true
            const later = Qt.callLater
            later(root.synchronise)
        }
    }
    function synchronise() {
        root.syncScheduled = false
        paneState.synchronise(root.open)
    }

    onOpenChanged: rebuild()
    onForceModalChanged: rebuild()
    Component.onCompleted: rebuild()
    Component.onDestruction: paneState.release()

    Item {
        id: holder
        anchors.fill: parent
    }

    Component {
        id: paneRoute
        PosModalScope {
            id: routeContent
            required property PosAdaptiveModal pane
            Loader {
                anchors.fill: parent
                active: !routeContent.pane.surface
                sourceComponent: routeContent.pane.modalBuilder
            }
            PosDialogSurface {
                anchors.fill: parent
                visible: routeContent.pane.surface
                child: surfaceLoader.item as Item
                Loader {
                    id: surfaceLoader
                    active: routeContent.pane.surface
                    sourceComponent: routeContent.pane.modalBuilder
                }
            }
        }
    }
}
