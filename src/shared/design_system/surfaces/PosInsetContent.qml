import QtQuick
import Norvek.DesignSystem

// A row of free content in an inset group.
PosInsetRow {
    verticalPadding: 12
}
