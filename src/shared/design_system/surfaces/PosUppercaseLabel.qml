import QtQuick
import Norvek.DesignSystem

// A section caption shown in capitals and read out as written.
Text {
    property string label

    text: label.toUpperCase()
    elide: Text.ElideRight
    font.family: PosColors.theme.fontFamily
    Accessible.role: Accessible.StaticText
    Accessible.name: label
}
