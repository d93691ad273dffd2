pragma ComponentBehavior: Bound
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// The popup menu of the table controls, opened as a popup route under its button. Entries are
// { kind: "divider" | other, label, checked, checkable, enabled, destructive, key }; choosing
// one closes the route with the entry's index. A press outside the panel closes it.
Item {
    id: root

    property Item anchorItem: null
    property var entries: []
    readonly property point at: anchorItem ? anchorItem.mapToItem(root, 0, anchorItem.height + 4) : Qt.point(0, 0)

    MouseArea {
        anchors.fill: parent
        onPressed: if (root.RouteNavigator.route) root.RouteNavigator.route.close()
    }
    Rectangle {
        id: panel
        objectName: "pos-popup-menu"
        x: Math.max(8, Math.min(root.at.x, root.width - width - 8))
        y: Math.min(root.at.y, Math.max(8, root.height - height - 8))
        width: Math.max(220, column.implicitWidth)
        height: column.implicitHeight + 16
        radius: 12
        color: PosColors.palette.surface
        border.width: 1
        border.color: PosColors.palette.border
        MouseArea { anchors.fill: parent }
        Column {
            id: column
            y: 8
            width: parent.width
            Repeater {
                model: root.entries
                delegate: Item {
                    id: entry
                    required property var modelData
                    required property int index
                    readonly property bool divider: modelData.kind === "divider"
                    readonly property bool active: !divider && modelData.enabled !== false
                    objectName: modelData.key ? modelData.key : ""
                    width: column.width
                    implicitWidth: label.implicitWidth + 64
                    height: divider ? 16 : 48
                    Accessible.role: divider ? Accessible.Separator : Accessible.MenuItem
                    Accessible.name: divider ? "" : modelData.label
                    Accessible.checked: modelData.checked === true
                    Rectangle {
                        visible: entry.divider
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: 1
                        color: PosColors.palette.border
                    }
                    Rectangle {
                        anchors.fill: parent
                        visible: !entry.divider && area.containsMouse && entry.active
                        color: PosColors.palette.groupedFill
                    }
                    Text {
                        id: label
                        visible: !entry.divider
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: entry.divider ? "" : entry.modelData.label
                        color: !entry.active ? PosColors.palette.textPlaceholder
                             : entry.modelData.destructive === true ? PosColors.palette.danger : PosColors.palette.textStrong
                        font.pixelSize: PosComponentTokens.rowSize
                    }
                    PosLineGlyph {
                        visible: entry.modelData.checked === true
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        path: "M5 12l5 5 9-10"
                        size: 16
                        color: PosColors.palette.accent
                    }
                    MouseArea {
                        id: area
                        anchors.fill: parent
                        hoverEnabled: true
                        enabled: entry.active
                        onClicked: root.RouteNavigator.route.close(entry.index)
                    }
                }
            }
        }
    }
}
