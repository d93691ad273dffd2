pragma ComponentBehavior: Bound
import QtQuick
import Norvek.DesignSystem

// Settings rows stacked with hairlines between them. Ordinary rows are padded by the list's
// inset; bleed rows (link rows) take the full width and pad their own content by it.
Column {
    id: root

    property list<Item> rows
    readonly property real inset: PosSettingsInsetScope.rowsInset

    spacing: 0

    Repeater {
        model: root.rows
        delegate: Column {
            id: slot
            required property Item modelData
            required property int index
            readonly property bool bleed: PosSettingsLayout.isBleedRow(modelData)
            width: root.width

            PosSettingsHairline {
                visible: slot.index > 0
                width: slot.width
                height: visible ? 1 : 0
                start: PosSettingsLayout.hairlineStart(root.inset)
                endExtension: PosSettingsLayout.hairlineEndExtension(root.inset)
            }
            PosSettingsInsetScope {
                id: scope
                inset: slot.bleed ? root.inset : 0
                width: slot.width
                height: slot.modelData ? slot.modelData.implicitHeight : 0
                data: slot.modelData ? [slot.modelData] : []

                Binding {
                    target: slot.modelData
                    property: "x"
                    value: slot.bleed ? 0 : root.inset
                }
                Binding {
                    target: slot.modelData
                    property: "width"
                    value: slot.bleed ? scope.width : scope.width - 2 * root.inset
                }
            }
        }
    }
}
