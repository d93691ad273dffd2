pragma ComponentBehavior: Bound
import QtQuick
import Norvek.DesignSystem

// A sideways-scrolling row of 44 px pills; tabs are { value, label, enabled, count, tabKey,
// countKey }. `action` is called with the tapped pill's value, also the selected one's.
Flickable {
    id: root

    property var tabs: []
    property var value
    property var action: null

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 6
    contentWidth: row.implicitWidth
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: false

    Row {
        id: row
        y: 3
        spacing: 6
        Repeater {
            model: root.tabs
            delegate: Item {
                id: pill
                required property var modelData
                readonly property bool selected: PosTabSelectorRules.sameValue(modelData.value, root.value)
                readonly property bool hasAction: typeof root.action === "function" && modelData.enabled !== false
                readonly property bool disabledLook: PosSegmentExtras.pillDisabledLook(selected, hasAction)
                readonly property bool countShown: PosSegmentExtras.countShown(modelData)
                objectName: modelData.tabKey ? modelData.tabKey : ""
                width: content.implicitWidth + 24
                height: 44
                Accessible.role: Accessible.Button
                Accessible.name: PosSegmentExtras.pillAccessibleName(modelData.label, modelData.count)
                Accessible.selected: selected
                PosBoxShadow {
                    anchors.fill: surface
                    radius: surface.radius
                    visible: !pill.selected && pill.hasAction && !PosColors.dark && !PosModalShadows.inModal
                    shadows: PosShadows.card
                }
                Rectangle {
                    id: surface
                    anchors.fill: parent
                    radius: height / 2
                    color: PosColors.palette[PosSegmentExtras.pillSurfaceRole(pill.selected, pill.disabledLook, PosColors.dark)]
                    border.width: PosColors.dark && !pill.selected && pill.hasAction ? 1 : 0
                    border.color: PosColors.palette.border
                    Behavior on color { ColorAnimation { duration: 200 } }
                }
                Row {
                    id: content
                    anchors.centerIn: parent
                    spacing: 8
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: pill.modelData.label
                        color: PosColors.palette[PosSegmentExtras.pillLabelRole(pill.selected, pill.disabledLook)]
                        font.pixelSize: PosComponentTokens.rowSize
                        font.weight: PosComponentTokens.semibold
                        Accessible.ignored: true
                    }
                    Rectangle {
                        objectName: pill.modelData.countKey ? pill.modelData.countKey : ""
                        visible: pill.countShown
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(20, badge.implicitWidth + 12)
                        height: 20
                        radius: 10
                        color: PosColors.palette.danger
                        Text {
                            id: badge
                            anchors.centerIn: parent
                            text: PosSegmentExtras.text(pill.modelData, "count")
                            color: PosColors.palette.textOnAccent
                            font.pixelSize: PosComponentTokens.smallSize
                            font.weight: PosComponentTokens.semibold
                            Accessible.ignored: true
                        }
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: pill.hasAction
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.action(pill.modelData.value)
                }
            }
        }
    }
}
