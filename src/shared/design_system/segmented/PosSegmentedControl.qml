pragma ComponentBehavior: Bound
import QtQuick
import Norvek.DesignSystem

// A grey track of equal segments with a raised thumb under the selected one. Segments are
// objects { value, label, enabled, segmentKey }; the caller owns the value and learns of a
// choice through `action` (none makes the control read-only).
Item {
    id: root

    property var segments: []
    property var value
    property var action: null
    property bool fitContent: false
    property bool compact: false

    readonly property var palette: PosColors.palette
    readonly property bool hasAction: typeof action === "function" && enabled
    readonly property int selectedIndex: PosSegmentedControlRules.selectedIndex(segments, value)
    readonly property real padding: PosSegmentedControlRules.segmentPadding(fitContent, compact)
    readonly property real naturalWidth: PosSegmentedControlRules.fitWidth(
        0, segments.length, PosSegmentedControlRules.widestLabel(segments.map(s => s.label), 1), compact)
    readonly property real segmentWidth: segments.length > 0 ? (track.width - 4) / segments.length : 0

    function choose(segmentValue: var) {
        const handler = root.action
        if (typeof handler === "function") handler(segmentValue)
    }

    implicitWidth: naturalWidth
    implicitHeight: PosSegmentedControlRules.trackHeight(compact)

    Accessible.role: Accessible.PageTabList
    Accessible.name: ""

    Rectangle {
        id: track
        objectName: "segmented-track"
        width: root.fitContent ? Math.min(root.width, root.naturalWidth) : root.width
        height: root.implicitHeight
        radius: 9
        color: root.palette.groupedFill

        PosBoxShadow {
            anchors.fill: thumb
            radius: 7
            visible: thumb.visible && PosSegmentedControlRules.thumbShadow(PosColors.dark, PosModalShadows.inModal)
            shadows: PosShadows.thumb
        }
        Rectangle {
            id: thumb
            objectName: "segmented-thumb"
            visible: root.selectedIndex >= 0
            x: 2 + Math.max(0, root.selectedIndex) * root.segmentWidth
            y: 2
            width: root.segmentWidth
            height: track.height - 4
            radius: 7
            color: PosColors.dark ? root.palette.surfaceRaised : PosColors.theme.switchThumb
            Behavior on x { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
        }
        Row {
            x: 2
            y: 2
            Repeater {
                model: root.segments
                delegate: Item {
                    id: segment
                    required property var modelData
                    required property int index
                    readonly property bool selected: index === root.selectedIndex
                    readonly property bool choosable: PosSegmentedControlRules.choosable(modelData, root.hasAction)
                    objectName: modelData.segmentKey !== undefined ? modelData.segmentKey : ""
                    width: root.segmentWidth
                    height: track.height - 4
                    activeFocusOnTab: choosable

                    Accessible.role: Accessible.PageTab
                    Accessible.name: modelData.label
                    Accessible.selected: selected
                    Accessible.selectable: choosable
                    Accessible.onPressAction: if (segment.choosable) root.choose(segment.modelData.value)

                    Keys.onReturnPressed: if (segment.choosable) root.choose(segment.modelData.value)
                    Keys.onEnterPressed: if (segment.choosable) root.choose(segment.modelData.value)
                    Keys.onSpacePressed: if (segment.choosable) root.choose(segment.modelData.value)

                    Text {
                        objectName: "segmented-label"
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width - 2 * root.padding)
                        text: segment.modelData.label
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: root.palette[PosSegmentedControlRules.labelRole(
                                   PosSegmentedControlRules.segmentEnabled(segment.modelData))]
                        font: PosColors.theme.fontWeighted("segmentLabel", PosSegmentedControlRules.labelWeight(segment.selected))
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: segment.choosable
                        cursorShape: segment.choosable ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onClicked: {
                            segment.forceActiveFocus()
                            root.choose(segment.modelData.value)
                        }
                    }
                }
            }
        }
    }
}
