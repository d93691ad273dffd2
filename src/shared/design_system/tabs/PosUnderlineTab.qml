import QtQuick
import Norvek.DesignSystem

// One tab of the pill or workspace look: label (with its count), required mark and attention dot.
Item {
    id: root

    property var item: ({})
    property string look: "pill"
    property bool selected: false
    property bool tappable: true
    property int attentionCount: 0
    signal tapped()

    readonly property bool pill: look === "pill"
    readonly property bool onAccent: pill && selected && tappable
    readonly property string countKeyTarget: PosTabSelectorRules.countKeyTarget(item, attentionCount)

    objectName: item.tabKey ? item.tabKey : ""
    implicitWidth: content.implicitWidth + 32

    Accessible.role: Accessible.Button
    Accessible.name: item.label
    Accessible.selected: selected
    Accessible.description: item.required === true ? "Required choice open" : ""

    PosBoxShadow {
        anchors.fill: surface
        radius: surface.radius
        visible: root.pill && !root.selected && root.tappable && !PosColors.dark && !PosModalShadows.inModal
        shadows: PosShadows.card
    }
    Rectangle {
        id: surface
        anchors.fill: parent
        radius: root.pill ? height / 2 : 0
        color: !root.pill ? "transparent"
             : root.selected ? PosColors.palette.accent
             : !root.tappable ? PosColors.palette.groupedFill
             : PosColors.dark ? PosColors.palette.surfaceRaised : PosColors.palette.paper
        border.width: root.pill && !root.selected && PosColors.dark ? 1 : 0
        border.color: PosColors.palette.border
        Behavior on color { ColorAnimation { duration: 200 } }
    }
    Rectangle {
        visible: !root.pill
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: root.selected ? PosColors.palette.accent : "transparent"
    }
    Row {
        id: content
        anchors.centerIn: parent
        Text {
            objectName: root.countKeyTarget === "label" && root.item.countKey ? root.item.countKey : ""
            anchors.verticalCenter: parent.verticalCenter
            text: PosTabSelectorRules.labelText(root.item)
            color: root.pill ? (root.onAccent ? PosColors.palette.textOnAccent
                                : !root.tappable && !root.selected ? PosColors.palette.textPlaceholder
                                : root.selected ? PosColors.palette.textOnAccent : PosColors.palette.textStrong)
                             : (root.tappable ? PosColors.palette.textStrong : PosColors.palette.textMuted)
            font.pixelSize: PosComponentTokens.bodySize
            font.weight: root.selected ? PosComponentTokens.semibold : PosComponentTokens.medium
        }
        Text {
            visible: root.item.required === true
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 6
            text: "*"
            color: root.onAccent ? PosColors.palette.textOnAccent : PosColors.palette.danger
            font.pixelSize: PosComponentTokens.bodySize
            font.weight: PosComponentTokens.semibold
            Accessible.ignored: true
        }
        Item {
            visible: root.attentionCount > 0
            width: 16
            height: 8
            anchors.verticalCenter: parent.verticalCenter
            PosAttentionDot {
                x: 8
                width: 8
                height: 8
                count: root.attentionCount
                dotKey: root.countKeyTarget === "dot" && root.item.countKey ? root.item.countKey : ""
                color: root.onAccent ? PosColors.palette.textOnAccent : PosColors.palette.accent
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.tappable
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
