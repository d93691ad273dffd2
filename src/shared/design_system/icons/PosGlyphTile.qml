import QtQuick
import Norvek.DesignSystem

// A 30 x 30 rounded tile showing a glyph in ink.
Rectangle {
    id: root

    required property string path

    width: 30
    height: 30
    radius: 8
    color: root.PosColors.palette.groupedFill

    PosLineGlyph {
        anchors.centerIn: parent
        path: root.path
        size: 17
    }
}
