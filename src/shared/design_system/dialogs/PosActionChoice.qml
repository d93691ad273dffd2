import QtQuick
import Norvek.DesignSystem

// An action card for a line icon, a title and an optional detail; never shown selected.
PosActionCard {
    id: choice
    property alias detail: choice.description
    selected: false
}
