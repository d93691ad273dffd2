import QtQuick
import Norvek.DesignSystem

// A titled inset group of settings rows, or of one custom child, with an optional
// description under the card.
Column {
    id: root

    // Empty shows the card without a caption.
    property string title: ""
    property string description: ""
    // A custom child wins over `rows` when both are given.
    property Item child: null
    property list<Item> rows

    spacing: 0
    bottomPadding: 2

    PosInsetGroup {
        id: group
        width: root.width
        label: root.title.length > 0 ? root.title : undefined

        PosSettingsInsetScope {
            objectName: "settings-section-child"
            visible: root.child !== null
            inset: 0
            width: group.width
            height: visible && root.child ? root.child.implicitHeight + 12 : 0
            data: root.child ? [root.child] : []

            Binding {
                target: root.child
                property: "x"
                value: 16
            }
            Binding {
                target: root.child
                property: "y"
                value: 6
            }
            Binding {
                target: root.child
                property: "width"
                value: group.width - 32
            }
        }
        PosSettingsRows {
            objectName: "settings-section-rows"
            visible: root.child === null
            width: group.width
            rows: root.child === null ? root.rows : []
        }
    }
    Text {
        objectName: "settings-section-description"
        visible: root.description.length > 0
        width: root.width
        leftPadding: 16
        rightPadding: 16
        topPadding: 8
        text: root.description
        wrapMode: Text.Wrap
        lineHeight: 1.4
        color: PosColors.palette.textMuted
        font: PosColors.theme.font("settingsSectionNote")
    }
}
