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

    property var pushedRoute: null
    property bool syncScheduled: false

    PosAdaptiveModalState { id: paneState }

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
        const action = paneState.syncAction(root.open, paneState.presentedAsModal, root.pushedRoute !== null)
        if (action === PosAdaptiveModalState.RemoveRoute) {
            const route = root.pushedRoute
            root.pushedRoute = null
            if (route && route.present) route.navigator.removeRoute(route)
        } else if (action === PosAdaptiveModalState.PushRoute) {
            const navigator = RouteNavigator.navigator
            if (!navigator) return
            const route = navigator.createRoute(paneRoute, { kind: Route.Dialog, barrierDismissible: false,
                                                             properties: { pane: root } })
            root.pushedRoute = route
            route.finished.connect(function() {
                if (root.pushedRoute !== route) return
                root.pushedRoute = null
                if (typeof root.closedAction === "function") root.closedAction()
            })
            navigator.pushRoute(route)
        }
        // A shown route follows the pane's current parameters through its bindings.
    }

    onOpenChanged: rebuild()
    onForceModalChanged: rebuild()
    Component.onCompleted: rebuild()
    Component.onDestruction: {
        const route = root.pushedRoute
        root.pushedRoute = null
        if (route && route.present && route.navigator) route.navigator.removeRoute(route)
    }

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
