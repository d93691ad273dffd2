import QtQuick
import Norvek.DesignSystem

// A setting carried out by a command: the title block and a grey button at the end.
Item {
    id: root

    property string title: ""
    property string description: ""
    property string actionLabel: ""
    property var pressAction: null
    property string buttonKey: ""

    implicitWidth: 360
    implicitHeight: Math.max(52, Math.max(copy.implicitHeight, button.implicitHeight) + 20)

    PosSettingsRowCopy {
        id: copy
        width: root.width - button.width - 10
        anchors.verticalCenter: parent.verticalCenter
        title: root.title
        description: root.description
    }
    PosSettingsCommandButton {
        id: button
        objectName: root.buttonKey
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        label: root.actionLabel
        pressAction: root.pressAction
    }
}
