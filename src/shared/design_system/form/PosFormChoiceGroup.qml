import QtQuick
import Norvek.DesignSystem

// Checkbox tiles in two columns from 540 wide (one for a single tile), 20 across and 8 down.
PosFormLayout {
    readonly property string posFormKind: "choiceGroup"
    mode: PosFormLayout.ChoiceGroup
    implicitWidth: 540
}
