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

                    Row {
                        id: content
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width - 2 * root.padding)
                        spacing: 0
                        Text {
                            objectName: "segmented-label"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, content.width - extras.implicitWidth - detail.implicitWidth)
                            text: segment.modelData.label
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: root.palette[PosSegmentedControlRules.labelRole(
                                       PosSegmentedControlRules.segmentEnabled(segment.modelData))]
                            font: PosColors.theme.fontWeighted("segmentLabel", PosSegmentedControlRules.labelWeight(segment.selected))
                        }
                        Text {
                            id: detail
                            anchors.verticalCenter: parent.verticalCenter
                            visible: text !== ""
                            text: PosSegmentExtras.detailText(segment.modelData)
                            color: root.palette.textMuted
                            font.pixelSize: PosComponentTokens.labelSize
                            font.weight: PosComponentTokens.medium
                        }
                        Row {
                            id: extras
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 0
                            Text {
                                visible: PosSegmentExtras.flag(segment.modelData, "required")
                                text: "*"
                                color: root.palette.danger
                                font.pixelSize: PosComponentTokens.labelSize
                                font.weight: PosComponentTokens.medium
                                Accessible.ignored: true
                            }
                            Item {
                                visible: PosSegmentExtras.flag(segment.modelData, "attention")
                                width: 14
                                height: 8
                                anchors.verticalCenter: parent.verticalCenter
                                Rectangle { x: 6; width: 8; height: 8; radius: 4; color: root.palette.danger }
                            }
                            Item {
                                visible: PosSegmentExtras.flag(segment.modelData, "marked")
                                width: 12
                                height: 6
                                anchors.verticalCenter: parent.verticalCenter
                                Rectangle {
                                    objectName: PosSegmentExtras.text(segment.modelData, "markerKey")
                                    x: 6; width: 6; height: 6; radius: 3
                                    color: root.palette.accent
                                }
                            }
                            Item {
                                visible: PosSegmentExtras.countShown(segment.modelData)
                                width: 6 + countPill.width
                                height: 18
                                anchors.verticalCenter: parent.verticalCenter
                                Rectangle {
                                    id: countPill
                                    objectName: PosSegmentExtras.text(segment.modelData, "countKey")
                                    x: 6
                                    width: Math.max(18, countText.implicitWidth + 12)
                                    height: 18
                                    radius: 9
                                    color: root.palette.accent
                                    Text {
                                        id: countText
                                        anchors.centerIn: parent
                                        text: PosSegmentExtras.text(segment.modelData, "count")
                                        color: root.palette.textOnAccent
                                        font.pixelSize: PosComponentTokens.captionSize
                                        font.weight: PosComponentTokens.semibold
                                    }
                                }
                            }
                        }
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
