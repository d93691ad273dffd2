pragma ComponentBehavior: Bound
import QtQuick
import Norvek.DesignSystem

// The card that drops in at the top-right corner to announce an order or a notice: glyph
// tile, title, a live status line with an animated dot, extra content, "Later" and a view
// action. Optional header above and further cards stacked below.
Item {
    id: root

    property string cardKey: "corner-notice"
    property string glyph: ""
    property color glyphColor: PosColors.palette.accent
    property color accentColor: PosColors.palette.accent
    property string title
    property string status
    default property alias extraContent: extra.data
    property var hideAction: null
    property var laterAction: null
    property string viewLabel: ""
    property var viewAction: null
    property string moreLabel: ""
    property bool peek: false
    // "blink" or "pulse".
    property string dot: "pulse"
    property real gap: 14
    property Item header: null
    property list<Item> stacked
    // The platform asks for reduced motion: no entrance, a still dot.
    property bool reducedMotion: false

    property real drop: 0
    property real live: 0

    readonly property var palette: PosColors.palette
    readonly property bool pulse: dot === "pulse"
    readonly property bool hasView: viewLabel.length > 0 && typeof viewAction === "function"

    objectName: cardKey
    width: PosNoticeLayout.cornerCardWidth(parent ? parent.width : 424)
    height: column.height
    anchors.top: parent ? parent.top : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.topMargin: 72
    anchors.rightMargin: 20

    Component.onCompleted: {
        if (reducedMotion) {
            drop = 1
            return
        }
        entrance.start()
    }

    SequentialAnimation {
        id: entrance
        NumberAnimation { target: root; property: "drop"; from: 0; to: 1; duration: 350; easing.type: Easing.OutCubic }
    }
    SequentialAnimation {
        id: liveRuns
        running: entrance.running
        loops: PosNoticeLayout.liveRuns(root.pulse)
        NumberAnimation { target: root; property: "live"; from: 0; to: 1; duration: PosNoticeLayout.liveRunDuration(root.pulse) }
        onFinished: root.live = 0
    }

    Column {
        id: column
        width: root.width
        spacing: 8
        opacity: root.drop
        transform: Translate { y: -12 * (1 - root.drop) }

        Item {
            visible: root.header !== null
            width: parent.width
            height: root.header ? root.header.implicitHeight : 0
            data: root.header ? [root.header] : []
        }
        Item {
            id: cardBox
            width: parent.width
            height: card.height + (root.peek ? 8 : 0)

            PosBoxShadow {
                anchors.fill: card
                radius: 20
                shadows: PosShadows.cornerNotice
            }
            // The second card's edge lies over the card's shadow, under the card.
            Rectangle {
                objectName: root.cardKey + "-peek"
                visible: root.peek
                x: 12
                width: parent.width - 24
                height: 40
                y: card.height + 8 - height
                radius: 18
                opacity: 0.85
                color: root.palette.surface
                PosBoxShadow {
                    anchors.fill: parent
                    z: -1
                    radius: 18
                    shadows: PosShadows.cornerNoticePeek
                }
            }
            Rectangle {
                id: card
                objectName: root.cardKey + "-card"
                width: parent.width
                height: inner.height + 32
                radius: 20
                color: root.palette.surface

                Column {
                    id: inner
                    x: 16
                    y: 16
                    width: card.width - 32

                    Row {
                        id: headerRow
                        width: parent.width
                        spacing: 12
                        Rectangle {
                            width: 40
                            height: 40
                            radius: 12
                            color: root.glyphColor
                            PosLineGlyph {
                                anchors.centerIn: parent
                                path: root.glyph
                                size: 22
                                color: PosColors.theme.filledForeground
                            }
                        }
                        Column {
                            width: headerRow.width - 40 - 12 - 10 - 32 - 12
                            Accessible.role: Accessible.AlertMessage
                            Accessible.name: root.title + ". " + root.status
                            Text {
                                objectName: root.cardKey + "-title"
                                width: parent.width
                                text: root.title
                                wrapMode: Text.Wrap
                                color: root.palette.textStrong
                                font: PosColors.theme.font("cornerNoticeTitle")
                            }
                            Row {
                                width: parent.width
                                spacing: 8
                                Item {
                                    objectName: root.cardKey + "-pulse"
                                    width: root.pulse ? 8 : 7
                                    height: width
                                    anchors.verticalCenter: parent.verticalCenter
                                    Rectangle {
                                        readonly property real spread: root.pulse ? PosNoticeLayout.pulseSpread(root.live) : 0
                                        visible: spread > 0
                                        anchors.centerIn: parent
                                        width: parent.width + 2 * spread
                                        height: width
                                        radius: width / 2
                                        color: "transparent"
                                        border.width: spread
                                        border.color: Qt.rgba(root.accentColor.r, root.accentColor.g, root.accentColor.b,
                                                              PosNoticeLayout.pulseAlpha(root.live))
                                    }
                                    Rectangle {
                                        anchors.fill: parent
                                        radius: width / 2
                                        color: root.accentColor
                                        opacity: root.pulse ? 1 : PosNoticeLayout.blinkOpacity(root.live)
                                    }
                                }
                                Text {
                                    objectName: root.cardKey + "-live"
                                    width: parent.width - 16
                                    text: root.status
                                    elide: Text.ElideRight
                                    color: root.accentColor
                                    font: PosColors.theme.font("cornerNoticeStatus")
                                }
                            }
                        }
                        Item { width: 10 - 12; height: 1 }
                        Rectangle {
                            objectName: root.cardKey + "-close"
                            width: 32
                            height: 32
                            radius: 16
                            color: root.palette.groupedFill
                            Accessible.role: Accessible.Button
                            Accessible.name: "Hide"
                            PosLineGlyph {
                                anchors.centerIn: parent
                                path: "M6 6l12 12M18 6L6 18"
                                size: 16
                                color: root.palette.textStrong
                            }
                            MouseArea {
                                anchors.fill: parent
                                enabled: typeof root.hideAction === "function"
                                onClicked: {
                                    const action = root.hideAction
                                    action()
                                }
                            }
                        }
                    }
                    Item { width: 1; height: root.gap }
                    Column {
                        id: extra
                        width: parent.width
                    }
                    Item { width: 1; height: 14 }
                    Row {
                        width: parent.width
                        spacing: root.hasView ? 10 : 0
                        PosDecisionButton {
                            objectName: root.cardKey + "-later"
                            kind: "secondary"
                            text: "Later"
                            height: 40
                            width: root.hasView ? (parent.width - 10) / 2 : parent.width
                            enabled: typeof root.laterAction === "function"
                            onClicked: {
                                const action = root.laterAction
                                action()
                            }
                        }
                        PosDecisionButton {
                            objectName: root.cardKey + "-view"
                            visible: root.hasView
                            kind: "primary"
                            text: root.viewLabel
                            height: 40
                            width: (parent.width - 10) / 2
                            onClicked: {
                                const action = root.viewAction
                                action()
                            }
                        }
                    }
                    Text {
                        objectName: root.cardKey + "-more"
                        visible: root.moreLabel.length > 0
                        width: parent.width
                        topPadding: 10
                        horizontalAlignment: Text.AlignHCenter
                        text: root.moreLabel
                        color: root.palette.textMuted
                        font: PosColors.theme.font("cornerNoticeStatus")
                    }
                }
            }
        }
        Repeater {
            model: root.stacked
            delegate: Item {
                required property Item modelData
                width: column.width
                height: modelData.implicitHeight
                data: [modelData]
            }
        }
    }
}
