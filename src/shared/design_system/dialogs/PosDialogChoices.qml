import QtQuick
import Norvek.DesignSystem

// A choice between a few actions, as a grid of action cards.
PosActionCardGrid {
}
