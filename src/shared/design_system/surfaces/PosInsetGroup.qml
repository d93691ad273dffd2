import QtQuick
import Norvek.DesignSystem

// The rounded card of rows: an optional upper-case caption above, an optional note below.
// Rows stack inside the card with hairline dividers between them.
Column {
    id: root

    // Undefined shows no caption; an empty text still keeps the caption's place.
    property var label: undefined
    property string footer: ""
    // The facts form: a list of { label, value } shown as plain fact rows, in order.
    property var facts: null
    default property alias rows: stack.data

    readonly property var palette: PosColors.palette
    readonly property bool filledSurface: PosInsetGroupSurface.filled
    readonly property bool inModal: PosModalShadows.inModal
    readonly property string border: PosInsetGroupRules.cardBorder(filledSurface, PosColors.dark, inModal)

    spacing: 0

    PosUppercaseLabel {
        visible: root.label !== undefined && root.label !== null
        width: root.width
        leftPadding: 16
        bottomPadding: 8
        label: root.label === undefined || root.label === null ? "" : root.label
        color: root.palette.textMuted
        font: PosColors.theme.font("insetGroupHeader")
    }

    Item {
        id: card
        width: root.width
        height: stack.height

        PosBoxShadow {
            anchors.fill: parent
            radius: 12
            visible: PosInsetGroupRules.cardShadow(root.filledSurface, PosColors.dark, root.inModal)
            shadows: PosShadows.card
        }
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: root.palette[PosInsetGroupRules.cardFillRole(root.filledSurface, PosColors.dark, root.inModal)]
            border.width: root.border.length > 0 ? 1 : 0
            border.color: root.border === "edge" ? PosColors.theme.cardHairline
                        : root.border.length > 0 ? root.palette[root.border] : "transparent"
        }
        Column {
            id: stack
            width: parent.width
            // An empty card still shows its rounded surface.
            height: Math.max(implicitHeight, 0)

            Repeater {
                model: root.facts || []
                delegate: PosInsetFactRow {
                    required property var modelData
                    label: modelData.label
                    value: modelData.value
                }
            }
        }
    }

    Text {
        visible: root.footer.length > 0
        width: root.width
        leftPadding: 16
        rightPadding: 16
        topPadding: 8
        text: root.footer
        wrapMode: Text.Wrap
        color: root.palette.textMuted
        font: PosColors.theme.font("insetGroupFooter")
    }
}
