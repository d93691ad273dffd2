import Norvek.DesignSystem

// The cross of dialog close buttons, in the ambient icon colour.
PosLineGlyph {
    objectName: "pos-dialog-close-glyph"
    path: "M6 6l12 12M18 6L6 18"
    size: 18
    color: PosIconTheme.color
}
