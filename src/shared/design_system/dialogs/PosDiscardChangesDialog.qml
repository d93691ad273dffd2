import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// "Discard changes?": closes with true only for "Discard changes"; every other way out
// (keep editing, close, Back, barrier) gives false.
Item {
    id: root

    function closeWith(value) {
        if (RouteNavigator.route) RouteNavigator.route.close(value)
    }

    PosAlertDialog {
        anchors.fill: parent
        size: "compact"
        scrollable: false
        titleItem: PosDialogTitle {
            title: "Discard changes?"
            closeKey: "pos-discard-close"
        }
        content: Text {
            text: "Your changes have not been saved."
            wrapMode: Text.Wrap
            color: PosColors.palette.textStrong
            font: PosColors.theme.font("dialogBody")
        }
        actions: [
            PosDecisionButton {
                objectName: "pos-discard-keep-editing"
                kind: "secondary"
                text: "Keep editing"
                onClicked: root.closeWith(false)
            },
            PosDecisionButton {
                objectName: "pos-discard-confirm"
                kind: "destructive"
                text: "Discard changes"
                onClicked: root.closeWith(true)
            }
        ]
    }
}
