pragma ComponentBehavior: Bound
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// The list of every back-office screen: a card of column labels over one row per record when
// the width allows, two-line compact rows otherwise, or a message instead of the rows. Only
// the rows in view exist: the body is a ListView that scrolls itself when the table is given
// a height, and grows to its rows otherwise.
Item {
    id: root

    // [{ label, flex, alignEnd }]
    property var columns: []
    // Row data as PosGroupedTableRow takes it.
    property var rows: []
    // { single, selected, total, canToggleAll } or null.
    property var selection: null
    property bool rowMenus: false
    // { title, detail, kind } or null.
    property var message: null
    property Component messageAction: null
    // Set when the table fills a given height and scrolls its rows itself.
    property bool scrollsRows: false

    signal rowTapped(int index)
    signal rowSelectionChanged(int index, bool selected)
    signal toggleAll()
    signal rowMenuChosen(int index, int item)

    readonly property bool inDialog: RouteNavigator.route !== null && RouteNavigator.route.kind !== Route.Page
    readonly property bool selectable: selection !== null && selection !== undefined
    readonly property real breakpoint: PosGroupedTableRules.breakpoint(inDialog, selectable, rowMenus, columns.length)
    readonly property bool wide: PosGroupedTableRules.wide(width, breakpoint)
    readonly property bool anyTappable: !wide && PosGroupedTableRules.anyTappable(rows)
    readonly property string selectMark: selectable ? PosGroupedTableRules.selectionMark(selection.selected, selection.total) : "none"
    readonly property alias listView: list

    implicitWidth: 720
    implicitHeight: message ? messageView.implicitHeight : card.implicitHeight

    PosTableMessageView {
        id: messageView
        visible: root.message !== null && root.message !== undefined
        width: root.width
        message: root.message
        action: root.messageAction
    }

    Rectangle {
        id: card
        objectName: root.wide ? "grouped-table-wide" : "grouped-table-compact"
        visible: !messageView.visible
        width: root.width
        height: root.scrollsRows ? root.height : implicitHeight
        implicitHeight: list.contentHeight + list.y
        radius: 12
        color: PosColors.palette.surface
        border.width: PosColors.dark || PosModalShadows.inModal ? 1 : 0
        border.color: PosColors.palette.border
        clip: true

        Loader {
            id: headerLoader
            width: parent.width
            active: root.wide
            sourceComponent: headerComponent
        }
        ListView {
            id: list
            y: headerLoader.active ? headerLoader.height : 0
            width: parent.width
            height: parent.height - y
            interactive: root.scrollsRows
            boundsBehavior: Flickable.StopAtBounds
            model: root.message ? [] : root.rows
            reuseItems: true
            cacheBuffer: 0
            delegate: PosGroupedTableRow {
                width: list.width
                columns: root.columns
                wide: root.wide
                selectable: root.selectable
                rowMenus: root.rowMenus
                anyTappable: root.anyTappable
                compactDivider: index > 0 || root.wide
                onTapped: (i) => root.rowTapped(i)
                onSelectionToggled: (i, s) => root.rowSelectionChanged(i, s)
                onMenuChosen: (i, item) => root.rowMenuChosen(i, item)
            }
        }
    }

    Component {
        id: headerComponent
        Rectangle {
            objectName: "grouped-table-header"
            width: card.width
            height: PosGroupedTableRules.kHeaderHeight
            color: Qt.tint(PosColors.palette.surface, Qt.alpha(PosColors.palette.groupedFill, PosColors.palette.groupedFill.a / 2))
            readonly property real startSlots: root.selectable ? 6 + PosGroupedTableRules.kCheckSlot : 0
            readonly property real endSlots: root.rowMenus ? PosGroupedTableRules.kMenuSlot + 10 : 0
            Item {
                id: labels
                x: parent.startSlots + PosGroupedTableRules.cellLeftPadding(root.selectable)
                width: parent.width - x - PosGroupedTableRules.cellRightPadding() - parent.endSlots
                height: parent.height
                Repeater {
                    model: root.columns
                    delegate: Text {
                        required property var modelData
                        required property int index
                        x: PosGroupedTableRules.columnX(root.columns, index, labels.width)
                        width: PosGroupedTableRules.columnWidth(root.columns, index, labels.width)
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.label
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        horizontalAlignment: modelData.alignEnd === true ? Text.AlignRight : Text.AlignLeft
                        color: PosColors.palette.textMuted
                        font.pixelSize: PosComponentTokens.labelSize
                        font.weight: PosComponentTokens.medium
                    }
                }
            }
            PosGroupedTableCheck {
                objectName: "grouped-table-select-all"
                visible: root.selectable && root.selection.single !== true
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                selected: root.selectMark === "all"
                partial: root.selectMark === "partial"
                label: "Select all"
                active: visible && root.selection.canToggleAll !== false
                onToggled: root.toggleAll()
            }
        }
    }
}
