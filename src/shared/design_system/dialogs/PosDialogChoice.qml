import QtQuick
import Norvek.DesignSystem

// One choice card of a choice dialog; `indicator` (a radio mark, say) shows under the detail.
PosActionCard {
    property alias detail: choice.description
    id: choice
}
