import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// A dialog's title row: an optional back button, the large title and the close button.
Item {
    id: root

    property string title
    property var backAction: null
    property string backKey: ""
    property string backTooltip: "Back"
    // Default: ask the route to close, like the system Back request.
    property var closeAction: null
    property bool showClose: true
    property string closeKey: ""
    // Marks a ready-made title: the frame shows it as it is.
    readonly property bool posDialogTitle: true

    readonly property var palette: PosColors.palette
    readonly property bool hasBack: typeof backAction === "function"

    implicitWidth: 320
    implicitHeight: Math.max(44, titleText.implicitHeight)

    function close() {
        const action = root.closeAction
        if (typeof action === "function") action()
        else if (RouteNavigator.navigator) RouteNavigator.navigator.maybePop()
    }

    Item {
        id: row
        width: root.width
        height: root.height

        // The round back button in the navigation-back style.
        Item {
            id: back
            objectName: root.backKey
            visible: root.hasBack
            width: 44
            height: 44
            anchors.verticalCenter: parent.verticalCenter
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: root.backTooltip
            Accessible.onPressAction: {
                const action = root.backAction
                action()
            }

            Rectangle {
                anchors.centerIn: parent
                width: 32
                height: 32
                radius: 16
                color: back.PosButtonStyles.of.navigationBackDiscFill(true, backArea.containsMouse, backArea.pressed)
                border.width: 1
                border.color: back.PosButtonStyles.of.navigationBackDiscOutline(back.activeFocus)
            }
            PosIcon {
                objectName: "pos-dialog-back-icon"
                anchors.centerIn: parent
                icon: PosLineIcons.arrowLeft
                size: 20
                color: root.palette.iconMuted
            }
            MouseArea {
                id: backArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: {
                    const action = root.backAction
                    action()
                }
            }
        }
        Text {
            id: titleText
            x: back.visible ? back.width + 16 : 0
            width: row.width - x - (close.visible ? close.width : 0)
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            wrapMode: Text.Wrap
            color: root.palette.textStrong
            font: PosColors.theme.font("dialogTitle")
            lineHeight: 1.2
            Accessible.role: Accessible.Heading
        }
        PosDialogCloseButton {
            id: close
            objectName: root.closeKey.length > 0 ? root.closeKey : "pos-dialog-close"
            visible: root.showClose
            x: row.width - width
            anchors.verticalCenter: parent.verticalCenter
            pressAction: root.close
        }
    }
}
