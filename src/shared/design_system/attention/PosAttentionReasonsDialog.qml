pragma ComponentBehavior: Bound
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// "Needs attention": the reasons behind a record's attention dot, one text per reason.
PosAlertDialog {
    id: root

    property var reasons: []

    objectName: "attention-reasons-dialog"
    title: "Needs attention"
    size: "compact"
    scrollable: true
    content: Column {
        spacing: 10
        Repeater {
            model: root.reasons
            delegate: Text {
                required property string modelData
                width: parent ? parent.width : 0
                text: modelData
                wrapMode: Text.Wrap
                color: PosColors.palette.textStrong
                font.pixelSize: PosComponentTokens.rowSize
            }
        }
    }
    actions: [
        PosDecisionButton {
            objectName: "attention-reasons-close"
            kind: "secondary"
            text: "Close"
            onClicked: root.RouteNavigator.route.close()
        }
    ]
}
