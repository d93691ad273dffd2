import QtQuick
import Norvek.DesignSystem

// Fields one under another, 20 apart (14 in a modal field scope), each the full width; runs
// of checkbox tiles become one choice group.
PosFormLayout {
    mode: PosFormLayout.FieldColumn
    implicitWidth: 448
}
