import QtQuick
import Norvek.DesignSystem

// Shows one field unchanged and asks the form grids for a whole row for it.
PosFormLayout {
    readonly property string posFormKind: "span"
    mode: PosFormLayout.FieldColumn
    implicitWidth: 448
}
