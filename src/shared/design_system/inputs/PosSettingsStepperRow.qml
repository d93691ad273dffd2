pragma ComponentBehavior: Bound
import QtQuick
import Norvek.DesignSystem

// A bounded counter row with Fewer and More. The caller holds the value; without an action
// both buttons are disabled and the title is muted.
Item {
    id: root

    property string title: ""
    property string description: ""
    property int value: 0
    property int min: 0
    property int max: 0
    property var action: null

    readonly property bool hasAction: typeof action === "function" && enabled
    readonly property var palette: PosColors.palette

    function invoke(next: int) {
        const handler = root.action
        if (typeof handler === "function") handler(next)
    }

    implicitWidth: 360
    implicitHeight: Math.max(52, Math.max(copy.implicitHeight, stepper.height) + 20)

    PosSettingsRowCopy {
        id: copy
        width: parent.width - stepper.width - 10
        anchors.verticalCenter: parent.verticalCenter
        title: root.title
        description: root.description
        copyEnabled: root.hasAction
    }

    Rectangle {
        id: stepper
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: buttons.implicitWidth
        height: 32
        radius: 10
        color: root.palette.groupedFill

        Row {
            id: buttons
            Repeater {
                model: ["Fewer", "value", "More"]
                delegate: Item {
                    id: cell
                    required property string modelData
                    readonly property bool isValue: modelData === "value"
                    readonly property bool active: modelData === "Fewer"
                        ? PosSettingsRules.fewerEnabled(root.hasAction, root.value, root.min)
                        : PosSettingsRules.moreEnabled(root.hasAction, root.value, root.max)
                    objectName: root.title + "-" + modelData
                    width: isValue ? Math.max(54, valueText.implicitWidth) : 34
                    height: 32
                    Accessible.role: isValue ? Accessible.StaticText : Accessible.Button
                    Accessible.name: isValue ? String(root.value) : modelData
                    Text {
                        id: valueText
                        anchors.centerIn: parent
                        visible: cell.isValue
                        text: String(root.value)
                        font: PosColors.theme.font("stepperValue")
                        color: root.palette.textStrong
                    }
                    PosIcon {
                        anchors.centerIn: parent
                        visible: !cell.isValue
                        icon: cell.modelData === "Fewer" ? 0xF007A : 0xF0002
                        size: 18
                        color: cell.active ? root.palette.textStrong : root.palette.textMuted
                    }
                    TapHandler {
                        enabled: !cell.isValue && cell.active
                        onTapped: root.invoke(cell.modelData === "Fewer" ? root.value - 1 : root.value + 1)
                    }
                }
            }
        }
    }
}
