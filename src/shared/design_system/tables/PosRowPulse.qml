import QtQuick
import Norvek.DesignSystem

// A short accent tint behind a row that calls for attention: four 600 ms passes, or a steady
// tint for the same 2.4 s when motion is reduced. A row pulses at most once in its life.
Rectangle {
    id: root

    property bool active: false
    property bool reducedMotion: false
    property real value: 0
    property bool started: false

    color: Qt.alpha(PosColors.palette.accent, PosGroupedTableRules.pulseAlpha(value))

    function start() {
        if (started) return
        started = true
        if (reducedMotion) {
            value = 1
            hold.start()
        } else {
            pulse.start()
        }
    }
    onActiveChanged: if (active) startTimer.start()
    Component.onCompleted: if (active) startTimer.start()

    // Starts once the frame that showed the row is over.
    Timer {
        id: startTimer
        interval: 0
        onTriggered: root.start()
    }

    Timer {
        id: hold
        interval: PosGroupedTableRules.pulseTotalMs()
        onTriggered: root.value = 0
    }
    SequentialAnimation {
        id: pulse
        loops: 2
        NumberAnimation { target: root; property: "value"; from: 0; to: 1; duration: PosGroupedTableRules.kPulseMs }
        NumberAnimation { target: root; property: "value"; from: 1; to: 0; duration: PosGroupedTableRules.kPulseMs }
    }
}
