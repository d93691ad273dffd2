import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// The full-page frame of record editors. The actions stay in reach: in the header while it is
// on screen, then at the foot of the sticky rail (wide pages with a rail) or in a bottom bar.
// They are one item moved between those places, so a button keeps its state across a move.
Rectangle {
    id: root

    property string title: ""
    default property alias body: bodySlot.data
    property alias actions: actionsFlow.data
    property alias rail: railSlot.data
    property alias tabs: tabsScope.data
    property alias feedback: feedbackSlot.data
    readonly property alias scrollView: scroller

    readonly property var insets: PosPageTokens.insets(LayoutMetrics.screenWidth)
    readonly property bool hasActions: actionsFlow.children.length > 0
    readonly property bool hasRail: railSlot.children.length > 0
    readonly property bool hasTabs: tabsScope.children.length > 0
    readonly property bool hasFeedback: feedbackSlot.children.length > 0
    readonly property bool wide: PosPageRules.editorWide(width)
    property bool actionsFloating: false
    readonly property string placement: PosPageRules.editorPlacement(hasActions, actionsFloating, width, hasRail)
    readonly property bool compactActions: placement === "bottom" && PosPageRules.editorActionsCompact(width)
    property size measuredActions: Qt.size(0, 0)
    readonly property real railY: wide && hasRail
        ? PosPageRules.stickyRailY(column.y + columns.y - scroller.contentY, columns.height, railColumn.height, scroller.height)
        : 0

    // One placement check per frame, after layout.
    function requestCheck() { checkTimer.start() }
    function checkPlacement() {
        if (!root.actionsFloating && actionsHolder.parent === headerActions)
            root.measuredActions = Qt.size(actionsHolder.implicitWidth, actionsHolder.implicitHeight)
        const gone = PosPageRules.headerGone(scroller.contentY, header.y + header.height + column.y)
        if (gone !== root.actionsFloating) root.actionsFloating = gone
    }

    color: PosColors.palette.groupedCanvas
    Component.onCompleted: requestCheck()

    Timer {
        id: checkTimer
        interval: 0
        onTriggered: root.checkPlacement()
    }

    Flickable {
        id: scroller
        objectName: "editor-scroll"
        width: root.width
        height: root.height - feedbackArea.height - bottomBar.height
        contentWidth: width
        contentHeight: column.y + column.implicitHeight + root.insets.bottom
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onContentYChanged: root.requestCheck()
        onHeightChanged: root.requestCheck()

        Column {
            id: column
            y: root.insets.top
            width: PosPageRules.contentWidth(root.width, root.insets.left + root.insets.right)
            x: Math.max(root.insets.left, (root.width - width) / 2)
            spacing: 0

            PosPageHeader {
                id: header
                objectName: "editor-header"
                width: column.width
                title: root.title
                Item {
                    id: headerActions
                    objectName: "editor-header-actions-slot"
                    visible: root.hasActions
                    width: root.placement === "header" ? actionsHolder.implicitWidth
                                                       : Math.min(root.measuredActions.width, column.width)
                    height: root.placement === "header" ? actionsHolder.implicitHeight : root.measuredActions.height
                }
            }
            Item { width: 1; height: 32 }
            PosEditorTabsScope {
                id: tabsScope
                visible: root.hasTabs
                width: column.width
                height: root.hasTabs ? childrenRect.height : 0
            }
            Item { width: 1; height: root.hasTabs ? 16 : 0 }
            Item {
                id: columns
                objectName: "editor-columns"
                width: column.width
                readonly property real bodyWidth: root.wide && root.hasRail ? PosPageRules.editorBodyWidth(width) : width
                height: root.wide && root.hasRail ? Math.max(bodySlot.height, railColumn.height)
                                                  : bodySlot.height + (root.hasRail ? 16 + railColumn.height : 0)
                Column {
                    id: bodySlot
                    objectName: "editor-body"
                    width: columns.bodyWidth
                }
                Column {
                    id: railColumn
                    objectName: "editor-rail"
                    visible: root.hasRail
                    x: root.wide ? columns.width - width : 0
                    y: root.wide ? 0 : bodySlot.height + 16
                    width: root.wide ? PosPageRules.kRailWidth : columns.width
                    // Sticking moves the painting only; the layout never changes while scrolling.
                    transform: Translate { y: root.railY }
                    PosEditorRailScope {
                        id: railSlot
                        width: railColumn.width
                        height: childrenRect.height
                    }
                    Item { width: 1; height: root.placement === "rail" ? 16 : 0 }
                    Item {
                        id: railActions
                        objectName: "editor-rail-actions"
                        width: railColumn.width
                        height: root.placement === "rail" ? actionsHolder.implicitHeight : 0
                    }
                }
            }
        }
    }
    Item {
        id: feedbackArea
        visible: root.hasFeedback
        y: scroller.height
        width: root.width
        height: root.hasFeedback ? feedbackSlot.childrenRect.height + 16 : 0
        Accessible.role: Accessible.AlertMessage
        Item {
            id: feedbackSlot
            x: root.insets.left
            y: 8
            width: Math.min(420, root.width - root.insets.left - root.insets.right)
            anchors.right: parent.right
            anchors.rightMargin: root.insets.right
        }
    }
    PosBottomActionBar {
        id: bottomBar
        objectName: "editor-bottom-bar"
        visible: root.placement === "bottom"
        y: root.height - height
        width: root.width
        height: visible ? implicitHeight : 0
        Item {
            id: bottomActions
            implicitHeight: actionsHolder.implicitHeight
        }
    }

    // The actions themselves: moved, never rebuilt.
    Item {
        id: actionsHolder
        objectName: "editor-actions"
        parent: root.placement === "rail" ? railActions : root.placement === "bottom" ? bottomActions : headerActions
        width: parent ? parent.width : 0
        implicitWidth: actionsFlow.implicitWidth
        implicitHeight: actionsFlow.implicitHeight
        Flow {
            id: actionsFlow
            width: parent.width
            spacing: 8
            layoutDirection: Qt.RightToLeft
            onPositioningComplete: if (root.compactActions) for (let i = 0; i < children.length; ++i) children[i].width = width
        }
    }
}
