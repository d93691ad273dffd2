pragma ComponentBehavior: Bound
import QtQuick
import Norvek.DesignSystem

// A setting with a few options as a compact segmented control; the selected option's
// description shows under the title. Title and control share a line while both fit,
// otherwise the control moves below into a sideways scrolling strip.
Item {
    id: root

    property string title: ""
    property var value
    // Objects { value, label, description, preview }, in display order.
    property var options: []
    property var action: null

    readonly property bool hasAction: typeof action === "function" && enabled
    readonly property real widest: PosSettingsChoicesRules.widestLabel(options, 1)
    readonly property bool oneLine: PosSettingsChoicesRules.oneLine(width, options.length, widest)

    implicitWidth: 360
    implicitHeight: Math.max(52, (oneLine ? Math.max(copy.implicitHeight, control.implicitHeight)
                                          : copy.implicitHeight + 8 + control.implicitHeight) + 20)

    PosSettingsRowCopy {
        id: copy
        y: root.oneLine ? (root.height - implicitHeight) / 2 : 10
        width: root.oneLine ? Math.max(0, root.width - control.width - 12) : root.width
        title: root.title
        description: PosSettingsChoicesRules.description(root.options, root.value)
        copyEnabled: root.hasAction
    }
    Flickable {
        id: strip
        objectName: "settings-choices-strip"
        x: root.oneLine ? root.width - width : 0
        y: root.oneLine ? (root.height - height) / 2 : copy.y + copy.implicitHeight + 8
        width: root.oneLine ? control.implicitWidth : root.width
        height: control.implicitHeight
        contentWidth: control.implicitWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        interactive: !root.oneLine && contentWidth > width
        clip: !root.oneLine

        PosSegmentedControl {
            id: control
            objectName: "settings-choices-control"
            width: implicitWidth
            segments: PosSettingsChoicesRules.segments(root.options, root.hasAction)
            value: root.value
            action: root.action
            fitContent: true
            compact: true
            enabled: root.hasAction
            Accessible.name: root.title
        }
    }
    // A strip that scrolls says so: the side with more segments fades out instead of cutting
    // a label hard.
    Repeater {
        model: strip.interactive ? [{ end: false }, { end: true }] : []
        delegate: Rectangle {
            id: fade
            required property var modelData
            readonly property color base: PosColors.palette.surface
            objectName: fade.modelData.end ? "settings-choices-more-after" : "settings-choices-more-before"
            visible: fade.modelData.end ? !strip.atXEnd : !strip.atXBeginning
            x: fade.modelData.end ? strip.x + strip.width - width : strip.x
            y: strip.y
            width: PosSettingsChoicesRules.scrollFadeWidth
            height: strip.height
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(fade.base.r, fade.base.g, fade.base.b, fade.modelData.end ? 0 : 1) }
                GradientStop { position: 1; color: Qt.rgba(fade.base.r, fade.base.g, fade.base.b, fade.modelData.end ? 1 : 0) }
            }
        }
    }
}
