pragma ComponentBehavior: Bound
import QtQuick
import Norvek.DesignSystem

// The option menu of a dropdown field, shown as a popup route over the whole navigator: the
// panel sits under the field (or above it when there is more room there), with the search
// box on top and the rows of the options below. Presses outside the panel close it.
Item {
    id: root

    required property PosDropdownState dropdown

    readonly property var palette: PosColors.palette
    // Rows as tall as the fields of this screen class.
    readonly property bool touch: root.PosModalFieldScope.decoration.touch
    readonly property real itemHeight: PosDropdownTokens.itemHeight(touch, 1)
    readonly property var shownRows: dropdown.rows
    readonly property real searchHeight: dropdown.searchFlag ? PosDropdownTokens.searchHeight + 2 * PosDropdownTokens.searchPadding + 1 : 0
    readonly property real listHeight: shownRows.length === 0 ? emptyText.implicitHeight
                                      : Math.min(PosDropdownTokens.listMaxHeight, shownRows.length * itemHeight)
    // The hover text of the row under the pointer (its path in a tree, its fold action).
    property string tipText: ""
    property point tipAt: Qt.point(0, 0)

    readonly property rect place: PosDropdownTokens.menuRect(fieldRect(), Qt.size(root.width, root.height), searchHeight + listHeight + 2)

    function showTip(shown: bool, text: string, over: Item) {
        if (!shown || text === "") {
            root.tipText = ""
            return
        }
        root.tipAt = over.mapToItem(root, 0, over.height + 4)
        root.tipText = text
    }

    function fieldRect(): rect {
        const anchor = root.dropdown.anchor
        if (!anchor)
            return Qt.rect(0, 0, 0, 0)
        const topLeft = anchor.mapToItem(root, 0, 0)
        return Qt.rect(topLeft.x, topLeft.y, anchor.width, anchor.height)
    }

    PosKeyboardTapRegion {
        id: panel
        objectName: "pos-dropdown-menu"
        groupId: root.dropdown
        x: root.place.x
        y: root.place.y
        width: root.place.width
        height: root.place.height

        Rectangle {
            anchors.fill: parent
            radius: PosDropdownTokens.menuRadius
            color: root.palette.surface
            border.width: 1
            border.color: root.palette.border
            clip: true

            Item {
                id: searchArea
                visible: root.dropdown.searchFlag
                x: 1
                y: 1
                width: parent.width - 2
                height: root.searchHeight
                // Keys the search input leaves alone move through the rows.
                Keys.onPressed: (event) => { event.accepted = root.dropdown.handleKey(event.key) }

                PosTextField {
                    id: search
                    objectName: "pos-dropdown-search"
                    x: PosDropdownTokens.searchPadding
                    y: PosDropdownTokens.searchPadding
                    width: parent.width - 2 * PosDropdownTokens.searchPadding
                    showLabel: false
                    label: root.dropdown.searchLabel
                    hint: root.dropdown.searchPlaceholder
                    requestedHeight: PosDropdownTokens.searchHeight
                    onEdited: (text) => { root.dropdown.searchText = text }
                    onSubmitted: root.dropdown.handleKey(Qt.Key_Return)

                    suffix: PosIcon {
                        anchors.centerIn: parent
                        icon: PosDropdownTokens.magnifierIcon
                        size: 16
                        color: root.palette.iconMuted
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: root.palette.border
                }
            }

            Text {
                id: emptyText
                objectName: "pos-dropdown-empty"
                visible: root.shownRows.length === 0
                y: searchArea.y + root.searchHeight
                x: 1
                width: parent.width - 2
                padding: PosDropdownTokens.emptyPadding
                text: PosDropdownTokens.noMatchesText
                color: root.palette.textMuted
                font.pixelSize: PosDropdownTokens.itemFontSize
            }

            ListView {
                id: list
                objectName: "pos-dropdown-list"
                visible: root.shownRows.length > 0
                x: 1
                y: searchArea.y + root.searchHeight
                width: parent.width - 2
                height: parent.height - y - 1
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: root.shownRows
                currentIndex: root.dropdown.highlightedRow
                highlightFollowsCurrentItem: false
                onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)

                delegate: Item {
                    id: row
                    required property var modelData
                    required property int index

                    readonly property bool highlighted: hover.hovered || root.dropdown.highlightedRow === index
                    readonly property var look: PosDropdownTokens.itemStyle(root.palette, modelData.enabled, highlighted)
                    readonly property real indentWidth: PosDropdownTokens.indent * modelData.depth
                    readonly property real foldWidth: modelData.hasChildren ? PosDropdownTokens.indent : 0

                    width: ListView.view.width
                    height: root.itemHeight

                    Rectangle {
                        anchors.fill: parent
                        color: row.look.background
                    }
                    PosHierarchyLines {
                        objectName: "tree-option-lines-" + row.modelData.key
                        visible: row.modelData.showLines
                        anchors.fill: parent
                        color: root.palette.borderStrong
                        depth: row.modelData.depth
                        guides: row.modelData.guides
                        isLast: row.modelData.isLast
                        hasChildren: row.modelData.childrenShown
                    }
                    Item {
                        objectName: "tree-option-fold-" + row.modelData.key
                        visible: row.modelData.hasChildren
                        x: row.indentWidth
                        width: row.foldWidth
                        height: parent.height
                        Accessible.role: Accessible.Button
                        Accessible.name: row.modelData.foldTooltip

                        HoverHandler {
                            onHoveredChanged: root.showTip(hovered, row.modelData.foldTooltip, parent)
                        }

                        PosIcon {
                            anchors.centerIn: parent
                            icon: row.modelData.foldIcon
                            size: 16
                            color: row.look.foreground
                            opacity: row.modelData.foldEnabled ? 1 : 0.58
                        }
                        TapHandler {
                            enabled: row.modelData.foldEnabled
                            onTapped: root.dropdown.toggleFold(row.index)
                        }
                    }
                    Item {
                        objectName: "tree-option-" + row.modelData.key
                        x: row.indentWidth + row.foldWidth
                        width: parent.width - x
                        height: parent.height
                        Accessible.role: Accessible.Button
                        Accessible.name: row.modelData.label
                        Accessible.description: row.modelData.tooltip

                        HoverHandler {
                            onHoveredChanged: root.showTip(hovered, row.modelData.tooltip, parent)
                        }

                        Loader {
                            objectName: "tree-option-display"
                            x: PosDropdownTokens.itemPadding
                            width: parent.width - 2 * PosDropdownTokens.itemPadding - (check.visible ? check.width + 8 : 0)
                            height: parent.height
                            active: row.modelData.display !== undefined && row.modelData.display !== null
                            sourceComponent: active ? row.modelData.display : null
                        }
                        Text {
                            visible: row.modelData.display === undefined || row.modelData.display === null
                            x: PosDropdownTokens.itemPadding
                            width: parent.width - 2 * PosDropdownTokens.itemPadding - (check.visible ? check.width + 8 : 0)
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.modelData.label
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            color: row.look.foreground
                            font.pixelSize: PosDropdownTokens.itemFontSize
                        }
                        PosIcon {
                            id: check
                            objectName: "tree-option-check"
                            visible: row.modelData.selected
                            anchors.right: parent.right
                            anchors.rightMargin: PosDropdownTokens.itemPadding
                            anchors.verticalCenter: parent.verticalCenter
                            icon: PosDropdownTokens.checkIcon
                            size: 16
                            color: row.look.foreground
                        }
                        TapHandler {
                            enabled: row.modelData.enabled
                            onTapped: root.dropdown.choose(row.index)
                        }
                    }
                    HoverHandler {
                        id: hover
                        enabled: row.modelData.enabled
                    }
                    Rectangle {
                        objectName: "tree-option-divider-" + row.modelData.key
                        visible: row.modelData.divider
                        z: 2
                        width: parent.width
                        height: 1
                        color: root.palette.border
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "pos-dropdown-tooltip"
        visible: tipDelay.shown && root.tipText !== ""
        x: Math.max(PosDropdownTokens.screenMargin, Math.min(root.tipAt.x, root.width - width - PosDropdownTokens.screenMargin))
        y: root.tipAt.y
        width: tipLabel.implicitWidth + 16
        height: tipLabel.implicitHeight + 8
        radius: 4
        color: root.palette.textStrong

        Text {
            id: tipLabel
            anchors.centerIn: parent
            text: root.tipText
            color: root.palette.surface
            font: PosColors.theme.font("menuNote")
        }
        Timer {
            id: tipDelay
            property bool shown: false
            interval: 500
            running: root.tipText !== ""
            onRunningChanged: if (running) shown = false
            onTriggered: shown = true
        }
    }
}
