pragma ComponentBehavior: Bound
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// The one tab strip: segments inside dialogs and editor pages, pills on pages, underline tabs
// when asked for. Items are { value, label, count, countIsAttention, countKey, required,
// marked, markerKey, tabKey, attentionDot, attentionRecords, attentionDestination,
// attentionOverride }. `action` is called with a newly chosen value, never the current one.
FocusScope {
    id: root

    property var items: []
    property var value
    property var action: null
    // "content", "pill", "workspace" or "" (from the surroundings).
    property string tabStyle: ""
    property real tabHeight: -1
    property real bottomSpacing: 0

    readonly property string resolvedStyle: PosTabSelectorRules.resolveStyle(
        tabStyle, PosModalBody.isModal || PosModalScope.isModal || PosEditorTabsScope.isEditor,
        RouteNavigator.route !== null && RouteNavigator.route.kind !== Route.Page)
    readonly property bool shown: items.length >= 2
    readonly property bool contentLook: resolvedStyle === "content"
    readonly property real stripHeight: tabHeight > 0 ? tabHeight : PosTabSelectorRules.defaultHeight(resolvedStyle)
    readonly property var counts: attention.counts
    readonly property bool canScroll: PosTabSelectorRules.canScroll(strip.contentWidth - strip.width)
    readonly property bool atStart: PosTabSelectorRules.atStart(strip.contentX)
    readonly property bool atEnd: PosTabSelectorRules.atEnd(strip.contentX, strip.contentWidth - strip.width)
    property bool revealPending: true

    function choose(next: var) {
        const handler = root.action
        if (!root.enabled || typeof handler !== "function") return
        root.forceActiveFocus()
        if (!PosTabSelectorRules.sameValue(next, root.value)) handler(next)
    }
    function segmentsWithAttention() {
        const segments = PosTabSelectorRules.segmentsOf(root.items)
        for (let i = 0; i < segments.length; ++i) segments[i].attention = (root.counts[i] || 0) > 0
        return segments
    }
    function scrollBy(right: bool) {
        scroller.to = PosTabSelectorRules.arrowTarget(strip.contentX, strip.width, strip.contentWidth - strip.width, right)
        scroller.restart()
    }
    // One reveal check per frame however many changes ask for it.
    function requestCheck() { checkTimer.start() }
    function revealSelected() {
        if (root.contentLook || !root.revealPending) return
        root.revealPending = false
        const tab = tabs.itemAt(PosTabSelectorRules.indexOf(root.items, root.value))
        if (!tab) return
        const target = PosTabSelectorRules.revealOffset(strip.contentX, strip.width, strip.contentWidth - strip.width,
                                                        tab.x, tab.x + tab.width)
        if (target === strip.contentX) return
        scroller.to = target
        scroller.restart()
    }

    visible: shown
    implicitWidth: !shown ? 0 : contentLook ? segments.implicitWidth : row.implicitWidth
    implicitHeight: !shown ? 0 : (contentLook ? segments.implicitHeight : stripHeight) + bottomSpacing
    activeFocusOnTab: shown

    onValueChanged: { revealPending = true; requestCheck() }
    onWidthChanged: { revealPending = true; requestCheck() }
    onItemsChanged: requestCheck()

    Keys.onPressed: (event) => {
        if (!root.enabled || event.isAutoRepeat) return
        const target = PosTabSelectorRules.keyTarget(root.items, root.value, event.key)
        if (target < 0) return
        event.accepted = true
        if (!PosTabSelectorRules.sameValue(root.items[target].value, root.value)) root.action(root.items[target].value)
    }

    Timer {
        id: checkTimer
        interval: 0
        onTriggered: root.revealSelected()
    }
    PosTabAttention {
        id: attention
        item: root
        items: root.items
    }

    PosSegmentedControl {
        id: segments
        visible: root.shown && root.contentLook
        width: Math.min(root.width, implicitWidth)
        fitContent: true
        segments: root.contentLook ? root.segmentsWithAttention() : []
        value: root.value
        action: root.enabled ? ((v) => root.choose(v)) : null
    }

    Item {
        id: stripArea
        visible: root.shown && !root.contentLook
        width: root.width
        height: root.stripHeight

        Rectangle {
            visible: root.resolvedStyle === "workspace"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: PosColors.palette.border
        }
        Flickable {
            id: strip
            x: root.canScroll ? PosTabSelectorRules.kArrowWidth : 0
            width: parent.width - (root.canScroll ? 2 * PosTabSelectorRules.kArrowWidth : 0)
            height: parent.height
            contentWidth: row.implicitWidth
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            onContentWidthChanged: { root.revealPending = true; root.requestCheck() }
            NumberAnimation on contentX {
                id: scroller
                running: false
                duration: PosTabSelectorRules.kScrollMs
                easing.type: Easing.OutCubic
            }
            Row {
                id: row
                height: strip.height
                spacing: PosTabSelectorRules.gap(root.resolvedStyle)
                Repeater {
                    id: tabs
                    model: root.contentLook ? [] : root.items
                    delegate: PosUnderlineTab {
                        required property var modelData
                        required property int index
                        height: row.height
                        item: modelData
                        look: root.resolvedStyle
                        selected: PosTabSelectorRules.sameValue(modelData.value, root.value)
                        tappable: root.enabled && typeof root.action === "function"
                        attentionCount: root.counts[index] || 0
                        onTapped: root.choose(modelData.value)
                    }
                }
            }
        }
        Repeater {
            model: root.canScroll ? [false, true] : []
            delegate: Item {
                id: arrow
                required property bool modelData
                readonly property bool active: modelData ? !root.atEnd : !root.atStart
                objectName: modelData ? "tab-scroll-right" : "tab-scroll-left"
                x: modelData ? stripArea.width - width : 0
                width: PosTabSelectorRules.kArrowWidth
                height: stripArea.height
                Accessible.role: Accessible.Button
                Accessible.name: modelData ? "Scroll tabs right" : "Scroll tabs left"
                PosIcon {
                    anchors.centerIn: parent
                    icon: arrow.modelData ? PosLineIcons.chevronRight : PosLineIcons.chevronLeft
                    size: 16
                    color: arrow.active ? PosColors.palette.textStrong : PosColors.palette.textPlaceholder
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: arrow.active
                    onClicked: root.scrollBy(arrow.modelData)
                }
            }
        }
    }
}
