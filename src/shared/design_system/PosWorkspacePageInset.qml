import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// Pads a routed page on the left by the workspace page inset and tells the page that its
// screen is the space it really gets, so its breakpoints follow the narrowed width.
Item {
    id: root

    default property alias content: area.data
    // Where a routed page goes when this wraps the pages of a RouteNavigator (pageFrame).
    readonly property Item contentArea: area

    MetricsScope {
        id: area
        objectName: "pos-workspace-page-inset-area"
        x: root.PosWorkspacePageInsetScope.inset
        width: Math.max(0, root.width - x)
        height: root.height
    }
}
