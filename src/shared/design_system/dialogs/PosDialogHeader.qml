import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// Any title item followed by the close button, which asks the route to close.
Item {
    id: root

    property Item title: null

    implicitWidth: (title ? title.implicitWidth : 0) + close.width
    implicitHeight: Math.max(close.height, title ? title.implicitHeight : 0)

    Item {
        id: slot
        width: root.width - close.width
        height: root.height
        data: root.title ? [root.title] : []
        onWidthChanged: if (root.title) root.title.width = width
    }
    PosDialogCloseButton {
        id: close
        objectName: "pos-dialog-close"
        x: root.width - width
        anchors.verticalCenter: parent.verticalCenter
        pressAction: function() { if (RouteNavigator.navigator) RouteNavigator.navigator.maybePop() }
    }
}
