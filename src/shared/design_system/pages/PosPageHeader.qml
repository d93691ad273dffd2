import QtQuick
import Norvek.DesignSystem

// The page title with its actions beside it from 900 px, under it below.
Item {
    id: root

    property string title: ""
    property string subtitle: ""
    default property alias actions: actionFlow.data

    readonly property bool hasActions: actionFlow.children.length > 0
    readonly property bool beside: PosPageRules.headerActionsBeside(width)

    implicitWidth: 900
    implicitHeight: beside || !hasActions ? Math.max(titleText.implicitHeight, actionFlow.implicitHeight)
                                          : titleText.implicitHeight + 10 + actionFlow.implicitHeight

    Text {
        id: titleText
        objectName: "page-header-title"
        width: root.beside && root.hasActions ? root.width - actionFlow.width - 16 : root.width
        text: root.title
        wrapMode: Text.Wrap
        lineHeight: 1.12
        color: PosColors.palette.textStrong
        font.pixelSize: PosComponentTokens.pageTitleSize
        font.weight: PosComponentTokens.bold
        font.letterSpacing: -0.6
        Accessible.role: Accessible.Heading
    }
    Flow {
        id: actionFlow
        objectName: "page-header-actions"
        x: root.beside ? root.width - width : 0
        y: root.beside ? 0 : titleText.implicitHeight + 10
        width: root.beside ? Math.min(implicitWidth, root.width / 2) : root.width
        spacing: 8
        layoutDirection: root.beside ? Qt.RightToLeft : Qt.LeftToRight
    }
}
