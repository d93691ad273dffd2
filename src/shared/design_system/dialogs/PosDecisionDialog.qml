import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// The second standard dialog: a large title with a short message, an optional close button,
// a scrolling stack of cards and a row of decision buttons.
Item {
    id: root

    property string title
    property string message: ""
    property Item leading: null
    // When given, a close button is shown; it works only while dismissing is allowed.
    property var closeAction: null
    property string closeKey: ""
    property string size: ""
    property list<Item> cards
    // The list as a JavaScript array.
    readonly property var cardList: {
        const out = []
        for (let i = 0; i < cards.length; ++i) out.push(cards[i])
        return out
    }
    property list<Item> actions

    readonly property var palette: PosColors.palette
    readonly property bool hasClose: typeof closeAction === "function"
    readonly property alias dialog: dialog

    function fitCards() {
        for (const card of root.cardList) card.width = cardColumn.width
    }
    onCardsChanged: fitCards()

    PosAlertDialog {
        id: dialog
        anchors.fill: parent
        scrollable: false
        size: root.size
        contentPadding: ({ left: 22, top: 22, right: 22, bottom: 22 })
        backgroundColor: root.palette.surface
        radius: 24
        content: body
    }

    Item {
        id: body
        readonly property real cardsPart: root.cards.length > 0 ? 22 + cardColumn.implicitHeight : 0
        readonly property real actionsPart: root.actions.length > 0 ? 22 + decisionActions.implicitHeight : 0
        implicitWidth: 420
        implicitHeight: headerRow.height + cardsPart + actionsPart

        Row {
            id: headerRow
            width: body.width
            height: Math.max(texts.implicitHeight, close.visible ? close.height : 0,
                             leadingSlot.visible ? leadingSlot.height : 0)

            Item {
                id: leadingSlot
                visible: root.leading !== null
                width: root.leading ? root.leading.implicitWidth : 0
                height: root.leading ? root.leading.implicitHeight : 0
                data: root.leading ? [root.leading] : []
            }
            Item { width: leadingSlot.visible ? 10 : 0; height: 1 }
            Column {
                id: texts
                width: headerRow.width - (leadingSlot.visible ? leadingSlot.width + 10 : 0)
                       - (close.visible ? close.width + 10 : 0)
                spacing: 6
                Text {
                    objectName: "pos-decision-title"
                    width: parent.width
                    text: root.title
                    wrapMode: Text.Wrap
                    color: root.palette.textStrong
                    font: PosColors.theme.font("dialogTitle")
                    Accessible.role: Accessible.Heading
                }
                Text {
                    visible: root.message.length > 0
                    width: parent.width
                    text: root.message
                    wrapMode: Text.Wrap
                    color: root.palette.textMuted
                    font: PosColors.theme.font("dialogMessage")
                }
            }
            Item { width: close.visible ? 10 : 0; height: 1 }
            Item {
                id: close
                visible: root.hasClose
                width: 40
                height: 40
                PosDialogCloseButton {
                    objectName: root.closeKey.length > 0 ? root.closeKey : "pos-decision-close"
                    x: -2
                    y: -2
                    pressAction: root.closeAction
                }
            }
        }

        PosInsetGroupSurface {
            id: cardArea
            visible: root.cards.length > 0
            y: headerRow.height + 22
            width: body.width
            // The card stack gives way first when the screen is short.
            height: Math.max(0, Math.min(cardColumn.implicitHeight,
                                         body.height - headerRow.height - 22 - body.actionsPart))

            Flickable {
                id: cardScroll
                anchors.fill: parent
                contentWidth: width
                contentHeight: cardColumn.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentHeight > height
                clip: contentHeight > height

                Column {
                    id: cardColumn
                    width: cardScroll.width
                    spacing: 14
                    children: Array.from(root.cards)
                    onWidthChanged: root.fitCards()
                }
            }
            PosScrollbar {
                objectName: "pos-decision-scrollbar"
                flickable: cardScroll
                automatic: true
                x: cardArea.width - width - 2
            }
        }

        PosDecisionActions {
            id: decisionActions
            visible: root.actions.length > 0
            y: body.height - height
            width: body.width
            actions: Array.from(root.actions)
        }
    }
}
