import QtQuick
import Norvek.DesignSystem

// A checkbox with a title and an optional subtitle as one tappable row. The caller owns the
// value; a tap hands the new state to `nullableAction` when given, else to `action`; without
// either the tile is disabled.
Item {
    id: root

    property string title: ""
    property string subtitle: ""
    property bool value: false
    property var action: null
    // Receives the change unchanged and replaces `action` when given.
    property var nullableAction: null
    property bool dense: false
    // Recognised by the form layouts.
    readonly property string posFormKind: "checkboxTile"

    readonly property var changeAction: typeof nullableAction === "function" ? nullableAction
                                      : typeof action === "function" ? action : null
    readonly property bool interactive: changeAction !== null && enabled
    readonly property bool touch: root.PosModalFieldScope.decoration.touch
    readonly property var palette: PosColors.palette

    function invoke(next: bool) {
        const handler = root.changeAction
        if (typeof handler === "function") handler(next)
    }

    implicitWidth: 320
    implicitHeight: Math.max(44, texts.implicitHeight)

    Accessible.role: Accessible.CheckBox
    Accessible.name: title
    Accessible.checked: value

    Rectangle {
        id: box
        objectName: "pos-checkbox"
        width: 18
        height: 18
        radius: 4
        // Centred on a one-line title's glyphs (the line-height space sits under them), else
        // on the texts.
        y: root.subtitle === "" && titleText.lineCount === 1 ? texts.y + (titleLine.height - height) / 2
                                                             : texts.y + (texts.height - height) / 2
        color: PosColors.theme.checkboxFill(root.value)
        border.width: root.value ? 0 : 1.6
        border.color: root.palette.borderStrong
        opacity: root.interactive ? 1 : 0.5
        PosIcon {
            anchors.centerIn: parent
            visible: root.value
            icon: PosLineIcons.check
            size: 14
            color: root.palette.textOnAccent
        }
    }
    Column {
        id: texts
        x: box.width + 8
        width: parent.width - x
        anchors.verticalCenter: parent.verticalCenter
        Text {
            id: titleText
            width: parent.width
            text: root.title
            wrapMode: Text.Wrap
            lineHeight: 1.4
            font: PosColors.theme.fieldFont(root.PosModalFieldScope.decoration.inputFontSize)
            color: root.interactive ? root.palette.text : root.palette.textMuted
        }
        Text {
            width: parent.width
            visible: root.subtitle !== ""
            text: root.subtitle
            wrapMode: Text.Wrap
            lineHeight: 1.4
            font: PosColors.theme.font("fieldSupport")
            color: root.palette.textMuted
        }
    }
    FontMetrics {
        id: titleLine
        font: titleText.font
    }
    TapHandler {
        enabled: root.interactive
        onTapped: root.invoke(!root.value)
    }
}
