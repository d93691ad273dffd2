import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// The fields of one topic under a title: a card on pages, a plain block in dialogs.
Item {
    id: root

    property string title: ""
    property Component trailing: null
    default property alias content: body.data

    readonly property bool card: PosPageRules.sectionCard(RouteNavigator.route !== null && RouteNavigator.route.kind === Route.Dialog)
    readonly property real padding: card ? 20 : 0

    implicitWidth: 480
    implicitHeight: column.implicitHeight + 2 * padding

    PosBoxShadow {
        anchors.fill: parent
        radius: 12
        visible: root.card && !PosColors.dark && !PosModalShadows.inModal
        shadows: PosShadows.card
    }
    Rectangle {
        objectName: "form-section-card"
        visible: root.card
        anchors.fill: parent
        radius: 12
        color: PosColors.dark ? PosColors.palette.surfaceRaised : PosColors.palette.paper
        border.width: PosColors.dark || PosModalShadows.inModal ? 1 : 0
        border.color: PosColors.dark ? PosColors.palette.border : PosModalShadows.edgeColor
    }
    Column {
        id: column
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: 12
        Item {
            width: parent.width
            height: Math.max(titleText.implicitHeight, trailingLoader.height)
            Text {
                id: titleText
                width: parent.width - (trailingLoader.item ? trailingLoader.width + 10 : 0)
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                wrapMode: Text.Wrap
                color: PosColors.palette.textStrong
                font.pixelSize: PosPageRules.sectionTitleSize(root.PosEditorRailScope.inRail)
                font.weight: PosComponentTokens.semibold
                Accessible.role: Accessible.Heading
            }
            Loader {
                id: trailingLoader
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: root.trailing
            }
        }
        Column {
            id: body
            width: parent.width
            spacing: 0
        }
    }
}
