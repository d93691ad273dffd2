import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "Editor page scrolled: the actions left the header for the rail or the bottom bar"

    PosEditorPage {
        id: editor
        anchors.fill: parent
        title: "Flat white"
        actions: [
            PosDecisionButton { kind: "secondary"; text: "Discard" },
            PosDecisionButton { kind: "primary"; text: "Save changes" }
        ]
        tabs: [
            PosTabSelector {
                width: parent ? parent.width : 0
                items: [{ value: "d", label: "Details" }, { value: "p", label: "Pricing", required: true }, { value: "s", label: "Stock" }]
                value: "d"
                action: (v) => {}
            }
        ]
        rail: [
            PosFormSection {
                width: parent ? parent.width : 0
                title: "Overview"
                Text { text: "Price R 38,00\nCost R 11,40\nMargin 70 %"; color: PosColors.palette.textStrong; font.pixelSize: PosComponentTokens.bodySize; lineHeight: 1.4 }
            }
        ]
        Repeater {
            model: 6
            delegate: PosFormSection {
                required property int index
                width: parent ? parent.width : 0
                title: "Section " + (index + 1)
                Rectangle { width: parent.width; height: 120; radius: 8; color: PosColors.palette.groupedFill }
            }
        }
        Timer {
            interval: 150
            running: true
            onTriggered: editor.scrollView.contentY = 420
        }
    }
}
