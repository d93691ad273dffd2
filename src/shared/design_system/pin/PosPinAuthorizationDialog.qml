import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// The one dialog in which an employee enters a PIN to authorise something. It collects the
// policy's number of digits, lets the controller verify them and closes with the accepted
// result; a refusal keeps it open with its sentence.
Item {
    id: root

    // The dialog's rules; callers pass their own (with the verify action), else it captures.
    property PosPinAuthorizationState controller: ownController
    property string title
    property string message: ""
    property string keyPrefix: "pin-key"
    property string titleKey: ""
    property string dotsKey: ""

    readonly property var palette: PosColors.palette

    PosPinAuthorizationState {
        id: ownController
        captureMode: true
    }
    readonly property string trimmedMessage: message.trim()
    readonly property real keySize: PosPinKeypadRules.dialogKeySize(LayoutMetrics.screenHeight)

    // The policy where the dialog stands; a change of length empties the PIN.
    Binding { target: root.controller; property: "requiredLength"; value: root.PosPinPolicy.length }
    Binding { target: root.controller; property: "policyReady"; value: root.PosPinPolicy.ready }

    Connections {
        target: root.controller
        function onAccepted(result) { root.closeWith(result) }
    }

    function closeWith(result) {
        const route = RouteNavigator.route
        if (route) route.close(result)
    }
    function dismiss() {
        if (!root.controller.closeEnabled) return
        root.controller.dismiss()
        root.closeWith(undefined)
    }

    // While checking, Back and the barrier are refused.
    PopGuard {
        canPop: !root.controller.busy
    }
    Connections {
        target: RouteNavigator.route
        function onFinished() { root.controller.dismiss() }
    }

    PosAlertDialog {
        anchors.fill: parent
        contentPadding: ({ left: 22, top: 22, right: 22, bottom: 22 })
        backgroundColor: root.palette.surface
        radius: 24
        constraintsMaxWidth: 420
        scrollable: true
        content: body
    }

    Column {
        id: body
        spacing: 0

        Row {
            id: header
            width: body.width
            spacing: 10
            Column {
                width: header.width - close.width - 10
                spacing: 6
                Text {
                    objectName: root.titleKey
                    width: parent.width
                    text: root.title
                    wrapMode: Text.Wrap
                    color: root.palette.textStrong
                    font: PosColors.theme.font("dialogTitle")
                    Accessible.role: Accessible.Heading
                }
                Text {
                    visible: root.trimmedMessage.length > 0
                    width: parent.width
                    text: root.trimmedMessage
                    wrapMode: Text.Wrap
                    color: root.palette.textMuted
                    font: PosColors.theme.font("dialogMessage")
                }
            }
            Item {
                id: close
                width: 40
                height: 40
                PosDialogCloseButton {
                    objectName: root.keyPrefix + "-close"
                    x: -2
                    y: -2
                    enabled: root.controller.closeEnabled
                    pressAction: root.dismiss
                }
            }
        }
        Item { width: 1; height: 22 }
        PosPinDots {
            objectName: root.dotsKey
            anchors.horizontalCenter: parent.horizontalCenter
            filled: root.controller.filled
            length: root.controller.requiredLength
            feedback: 0
            dotSize: 22
        }
        Item { width: 1; height: 10 }
        Text {
            objectName: root.keyPrefix + "-status"
            width: body.width
            height: Math.max(18, implicitHeight)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.controller.statusText
            color: root.controller.busy ? root.palette.textMuted : root.palette.danger
            font: PosColors.theme.font("pinStatus")
            Accessible.role: Accessible.AlertMessage
        }
        Item { width: 1; height: 26 }
        PosPinKeypad {
            width: body.width
            enabled: root.controller.keypadEnabled
            keyPrefix: root.keyPrefix
            spacing: 14
            keySize: root.keySize
            digitFontSize: PosPinKeypadRules.dialogDigitFontSize(root.keySize)
            onDigit: (d) => root.controller.pressDigit(d)
            onBackspace: root.controller.backspace()
            onClear: root.controller.clear()
        }
    }
}
