pragma ComponentBehavior: Bound
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// Action cards in equal columns (up to three); every row is as tall as its tallest card.
Item {
    id: root

    default property list<Item> cards
    // The list as a JavaScript array.
    readonly property var cardList: {
        const out = []
        for (let i = 0; i < cards.length; ++i) out.push(cards[i])
        return out
    }

    readonly property bool inDialogRoute: RouteNavigator.route !== null && RouteNavigator.route.kind === Route.Dialog
    readonly property int cellsPerRow: PosCardLayout.gridCellsPerRow(width, cards.length, inDialogRoute)
    readonly property real cellWidth: PosCardLayout.gridCellWidth(width, cellsPerRow)

    implicitWidth: 524
    implicitHeight: rows.implicitHeight

    Column {
        id: rows
        width: root.width
        spacing: 10

        Repeater {
            model: root.cellsPerRow > 0 ? Math.ceil(root.cards.length / root.cellsPerRow) : 0
            delegate: Row {
                id: gridRow
                required property int index
                readonly property var rowCards: root.cardList.slice(index * root.cellsPerRow,
                                                                 (index + 1) * root.cellsPerRow)
                readonly property real tallest: {
                    let h = 0
                    for (const card of rowCards) h = Math.max(h, card.implicitHeight)
                    return h
                }
                spacing: 10
                height: tallest
                Component.onCompleted: place()
                onRowCardsChanged: place()
                onTallestChanged: place()
                function place() {
                    for (const card of rowCards) {
                        card.parent = gridRow
                        card.width = root.cellWidth
                        card.stretchHeight = tallest
                    }
                }
                Connections {
                    target: root
                    function onCellWidthChanged() { gridRow.place() }
                }
            }
        }
    }
}
