import QtQuick
import QtQuick.Shapes
import Norvek.Toolkit
import Norvek.DesignSystem

// The camera code scanner: the live picture with an aiming frame, one still picture per
// "Scan code", and "Enter manually" as the way out. Closes its route with the code or nothing.
Item {
    id: root

    property CameraScannerDialogState controller: ownController

    readonly property var palette: PosColors.palette

    CameraScannerDialogState {
        id: ownController
    }

    Component.onCompleted: root.controller.start()

    function closeScanner() {
        root.controller.close()
    }
    function closeRoute(value) {
        const route = root.RouteNavigator.route
        if (route) route.close(value)
    }

    Connections {
        target: root.controller
        function onFinished(value) { root.closeRoute(value) }
    }
    // Any other way the route ends (the standard close, a removal) closes the scanner too.
    Connections {
        target: root.RouteNavigator.route
        function onFinished() { root.controller.close() }
    }

    PosAlertDialog {
        anchors.fill: parent
        size: "medium"
        scrollable: false
        titleItem: title
        content: body
        actions: [manualButton, captureButton]
    }

    PosDialogTitle {
        id: title
        objectName: "camera-code-title"
        title: root.controller.title
        backTooltip: root.controller.backTooltip
        // While a capture runs the standard close applies; it closes the scanner as well.
        closeAction: root.controller.capturing ? null : root.closeScanner
    }

    Column {
        id: body
        spacing: 0

        Text {
            objectName: "camera-code-hint"
            width: body.width
            text: root.controller.hint
            wrapMode: Text.Wrap
            color: root.palette.textMuted
            font: PosColors.theme.font("dialogBody")
        }
        Item { width: 1; height: 10 }
        Item {
            id: pictureArea
            objectName: "camera-code-picture"
            width: body.width
            height: width * 9 / 16

            CameraScannerPreview {
                anchors.fill: parent
                radius: 12
                color: root.palette.shellDark
                source: root.controller.previewSource
            }
            Shape {
                id: opening
                objectName: "camera-code-progress"
                visible: root.controller.initialising
                anchors.centerIn: parent
                width: 36
                height: 36
                ShapePath {
                    strokeWidth: 3
                    strokeColor: PosColors.theme.overPicture
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    PathAngleArc { centerX: 18; centerY: 18; radiusX: 16; radiusY: 16; startAngle: 0; sweepAngle: 270 }
                }
                RotationAnimator on rotation {
                    running: opening.visible
                    from: 0
                    to: 360
                    duration: 900
                    loops: Animation.Infinite
                }
            }
            Text {
                objectName: "camera-code-unavailable"
                visible: !root.controller.initialising && !root.controller.hasController
                anchors.fill: parent
                anchors.margins: 16
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                text: root.controller.unavailableText
                color: PosColors.theme.overPicture
                font: PosColors.theme.font("dialogBody")
            }
            // A guide only: the whole picture is decoded.
            Rectangle {
                objectName: "camera-code-aim"
                visible: root.controller.hasController
                anchors.centerIn: parent
                width: parent.width * 0.78
                height: parent.height * 0.48
                radius: 8
                color: "transparent"
                border.width: 3
                border.color: root.palette.accent
            }
        }
        Item {
            visible: root.controller.error.length > 0
            width: 1
            height: visible ? 10 : 0
        }
        PosErrorNotice {
            objectName: "camera-code-error"
            visible: root.controller.error.length > 0
            width: body.width
            height: visible ? implicitHeight : 0
            message: root.controller.error
        }
    }

    // The footer's text button: a grey filled pill.
    Item {
        id: manualButton
        objectName: "camera-code-manual-button"
        enabled: root.controller.manualEnabled
        implicitWidth: Math.max(manualButton.PosDialogFooterAction.minWidth,
                                manualLabel.implicitWidth + 2 * manualButton.PosDialogFooterAction.sidePadding)
        implicitHeight: manualButton.PosDialogFooterAction.minHeight
        Accessible.role: Accessible.Button
        Accessible.name: manualLabel.text
        Accessible.onPressAction: if (manualButton.enabled) root.closeScanner()

        Rectangle {
            objectName: "camera-code-manual-fill"
            anchors.fill: parent
            radius: manualButton.PosDialogFooterAction.radius
            color: manualButton.PosDialogFooterAction.textBackground(manualArea.containsMouse, manualArea.pressed)
        }
        Text {
            id: manualLabel
            anchors.centerIn: parent
            text: root.controller.manualLabel
            color: manualButton.PosDialogFooterAction.textForeground(manualButton.enabled)
            font: PosColors.theme.font("footerAction")
        }
        MouseArea {
            id: manualArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: root.closeScanner()
        }
    }

    // The footer's filled button; while capturing it reads "Reading code…" behind a spinner.
    Item {
        id: captureButton
        objectName: "camera-code-capture-button"
        enabled: root.controller.captureEnabled
        implicitWidth: captureRow.implicitWidth + 40
        implicitHeight: 44
        Accessible.role: Accessible.Button
        Accessible.name: captureLabel.text
        Accessible.onPressAction: if (captureButton.enabled) root.controller.scanCode()

        Rectangle {
            anchors.fill: parent
            radius: 12
            color: captureButton.enabled ? root.palette.buttonPrimary : root.palette.groupedFill
        }
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: PosColors.theme.pressOverlay
            opacity: captureArea.pressed && captureButton.enabled ? 0.12 : 0
        }
        Row {
            id: captureRow
            anchors.centerIn: parent
            spacing: 8
            Shape {
                id: reading
                objectName: "camera-code-capture-progress"
                visible: root.controller.capturing
                width: 18
                height: 18
                anchors.verticalCenter: parent.verticalCenter
                ShapePath {
                    strokeWidth: 2
                    strokeColor: captureLabel.color
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    PathAngleArc { centerX: 9; centerY: 9; radiusX: 8; radiusY: 8; startAngle: 0; sweepAngle: 270 }
                }
                RotationAnimator on rotation {
                    running: reading.visible
                    from: 0
                    to: 360
                    duration: 900
                    loops: Animation.Infinite
                }
            }
            Text {
                id: captureLabel
                anchors.verticalCenter: parent.verticalCenter
                text: root.controller.captureLabel
                color: captureButton.enabled ? PosColors.theme.filledForeground : root.palette.textPlaceholder
                font: PosColors.theme.font("footerAction")
            }
        }
        MouseArea {
            id: captureArea
            anchors.fill: parent
            onClicked: root.controller.scanCode()
        }
    }
}
