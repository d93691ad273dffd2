import QtQuick
import Norvek.DesignSystem

// The dense two-column grid of picker rows; fields fill their cells and a half-width field is
// never left alone in a row.
PosFieldWidthScope {
    id: root

    default property alias fields: grid.data
    property alias fullWidthIndices: grid.fullWidthIndices
    property alias textScale: grid.textScale

    fieldWidth: "fill"
    implicitWidth: 400
    implicitHeight: grid.implicitHeight

    PosFormLayout {
        id: grid
        objectName: "pos-picker-field-grid-cells"
        width: root.width
        height: implicitHeight
        mode: PosFormLayout.PickerGrid
    }
}
