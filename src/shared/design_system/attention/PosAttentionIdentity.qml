import QtQuick
import Norvek.DesignSystem

// A record's name, cell or row with the blue attention dot in front while it has reasons;
// tapping the dot shows them.
Item {
    id: root

    property alias attentionIds: identity.attentionIds
    property alias hasProblem: identity.hasProblem
    property alias problem: identity.problem
    property alias name: identity.name
    property alias includeNotifications: identity.includeNotifications
    property string dotKey: ""
    default property alias content: slot.data
    readonly property alias identity: identity
    signal reviewed()

    implicitWidth: (identity.shown ? 32 : 0) + slot.childrenRect.width
    implicitHeight: Math.max(identity.shown ? 24 : 0, slot.childrenRect.height)

    PosAttentionIdentityState {
        id: identity
        item: root
        onReviewed: root.reviewed()
    }
    Item {
        id: dot
        visible: identity.shown
        width: 24
        height: 24
        anchors.verticalCenter: parent.verticalCenter
        Accessible.role: Accessible.Button
        Accessible.name: identity.accessibleLabel
        Accessible.description: identity.summary
        Rectangle {
            objectName: root.dotKey
            anchors.centerIn: parent
            width: 8
            height: 8
            radius: 4
            color: PosStatusTagRules.attentionColour(PosColors.dark)
        }
        MouseArea {
            objectName: "attention-dot-area"
            anchors.fill: parent
            onClicked: identity.openReasons()
        }
    }
    Item {
        id: slot
        x: identity.shown ? 32 : 0
        width: root.width - x
        height: root.height
    }
}
