pragma ComponentBehavior: Bound
import QtQuick
import Norvek.DesignSystem

// One grouped-table row: cells on the column grid when wide, the two-line compact form
// otherwise, with the selection target and menu slots. The row's data is
// { cells, compact: { title, meta, value, trailing }, label, tappable, selected, selectable,
//   selectKey, menu: [{ label, destructive, key }], menuTooltip, pulse, key }.
Item {
    id: root

    required property var modelData
    required property int index
    property var columns: []
    property bool wide: true
    property bool selectable: false
    property bool rowMenus: false
    property bool anyTappable: false
    property bool compactDivider: false

    signal tapped(int index)
    signal selectionToggled(int index, bool selected)
    signal menuChosen(int index, int item)

    readonly property bool tappable: modelData.tappable === true
    readonly property bool selected: modelData.selected === true
    readonly property var menuItems: modelData.menu ? modelData.menu : []
    readonly property bool hasMenuSlot: menuItems.length > 0 || rowMenus
    readonly property string trailingSlot: PosGroupedTableRules.trailingSlot(wide, tappable, anyTappable)
    readonly property real leftPad: PosGroupedTableRules.cellLeftPadding(selectable)
    readonly property real startSlots: selectable ? 6 + PosGroupedTableRules.kCheckSlot : 0
    readonly property real endSlots: hasMenuSlot ? PosGroupedTableRules.kMenuSlot + 10 : 0
    readonly property real trailingWidth: trailingSlot === "" ? 0 : 24
    readonly property real contentX: startSlots + leftPad
    readonly property real contentWidth: Math.max(0, width - contentX - PosGroupedTableRules.cellRightPadding() - endSlots - trailingWidth)

    objectName: modelData.key ? modelData.key : ""
    implicitHeight: Math.max(PosGroupedTableRules.kMinRowHeight, (wide ? cells.implicitHeight : compact.implicitHeight) + 20)
    height: implicitHeight + (compactDivider ? 1 : 0)

    PosRowPulse {
        anchors.fill: parent
        active: root.modelData.pulse === true
    }
    Rectangle {
        anchors.fill: parent
        color: root.selected ? Qt.alpha(PosColors.palette.accent, 0.08)
             : tapArea.containsMouse && root.tappable ? PosColors.palette.groupedFill : "transparent"
    }
    Rectangle {
        visible: root.compactDivider
        x: root.wide ? 0 : root.contentX
        width: parent.width - x
        height: 1
        color: PosColors.palette.border
    }
    MouseArea {
        id: tapArea
        anchors.fill: parent
        hoverEnabled: true
        enabled: root.tappable
        cursorShape: root.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.tapped(root.index)
    }
    Item {
        id: content
        x: root.contentX
        y: root.compactDivider ? 1 : 0
        width: root.contentWidth
        height: root.implicitHeight
        Accessible.role: Accessible.Button
        Accessible.name: root.modelData.label ? root.modelData.label : ""
        Accessible.onPressAction: if (root.tappable) root.tapped(root.index)

        Item {
            id: cells
            visible: root.wide
            width: parent.width
            implicitHeight: 24
            anchors.verticalCenter: parent.verticalCenter
            Repeater {
                model: root.wide ? root.columns.length : 0
                delegate: Text {
                    required property int index
                    readonly property var cell: PosGroupedTableRules.cellAt(root.modelData.cells, index)
                    readonly property string cellStyle: PosGroupedTableRules.cellStyle(cell, "value")
                    objectName: PosGroupedTableRules.cellKey(cell)
                    x: PosGroupedTableRules.columnX(root.columns, index, cells.width)
                    width: PosGroupedTableRules.columnWidth(root.columns, index, cells.width)
                    anchors.verticalCenter: parent.verticalCenter
                    text: PosGroupedTableRules.cellText(cell)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    horizontalAlignment: root.columns[index].alignEnd === true ? Text.AlignRight : Text.AlignLeft
                    color: PosColors.palette[PosGroupedTableRules.cellRole(cellStyle)]
                    font.pixelSize: PosGroupedTableRules.cellSize(cellStyle)
                    font.weight: PosGroupedTableRules.cellWeight(cellStyle)
                    Accessible.ignored: true
                }
            }
        }
        Item {
            id: compact
            visible: !root.wide
            readonly property var parts: root.modelData.compact ? root.modelData.compact : ({})
            width: parent.width
            implicitHeight: Math.max(startColumn.implicitHeight, endColumn.implicitHeight)
            anchors.verticalCenter: parent.verticalCenter
            Column {
                id: startColumn
                width: (compact.width - 12) * 3 / 5
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                Text {
                    width: parent.width
                    text: PosGroupedTableRules.cellText(compact.parts.title)
                    elide: Text.ElideRight
                    color: PosColors.palette.textStrong
                    font.pixelSize: PosGroupedTableRules.cellSize("title")
                    font.weight: PosGroupedTableRules.cellWeight("title")
                }
                Text {
                    width: parent.width
                    visible: text !== ""
                    text: PosGroupedTableRules.cellText(compact.parts.meta)
                    elide: Text.ElideRight
                    color: PosColors.palette.textMuted
                    font.pixelSize: PosGroupedTableRules.cellSize("meta")
                }
            }
            Column {
                id: endColumn
                x: startColumn.width + 12
                width: (compact.width - 12) * 2 / 5
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    text: PosGroupedTableRules.cellText(compact.parts.value)
                    elide: Text.ElideRight
                    color: PosColors.palette.textStrong
                    font.pixelSize: PosGroupedTableRules.cellSize("value")
                }
                Text {
                    width: parent.width
                    visible: text !== ""
                    horizontalAlignment: Text.AlignRight
                    text: PosGroupedTableRules.cellText(compact.parts.trailing)
                    elide: Text.ElideRight
                    color: PosColors.palette.textMuted
                    font.pixelSize: PosGroupedTableRules.cellSize("meta")
                }
            }
        }
    }
    PosLineGlyph {
        objectName: "grouped-table-chevron"
        visible: root.trailingSlot === "chevron"
        x: content.x + content.width + 10
        anchors.verticalCenter: content.verticalCenter
        path: "M9 6l6 6-6 6"
        size: 14
        color: PosColors.palette.textPlaceholder
    }
    PosGroupedTableCheck {
        visible: root.selectable
        x: 6
        anchors.verticalCenter: content.verticalCenter
        objectName: root.modelData.selectKey ? root.modelData.selectKey : ""
        selected: root.selected
        label: "Select " + (root.modelData.label ? root.modelData.label : "")
        active: root.modelData.selectable !== false
        onToggled: root.selectionToggled(root.index, !root.selected)
    }
    PosGroupedRowMenu {
        visible: root.menuItems.length > 0
        x: root.width - 10 - width
        anchors.verticalCenter: content.verticalCenter
        items: root.menuItems
        tooltip: root.modelData.menuTooltip ? root.modelData.menuTooltip : "More"
        onChosen: (item) => root.menuChosen(root.index, item)
    }
}
