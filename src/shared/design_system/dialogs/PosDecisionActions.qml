import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// The decision buttons of a decision dialog, at the end, 12 apart; on narrow screens they
// share the whole width.
Item {
    id: root

    property list<Item> actions
    // The list as a JavaScript array.
    readonly property var actionList: {
        const out = []
        for (let i = 0; i < actions.length; ++i) out.push(actions[i])
        return out
    }
    readonly property bool narrow: PosDialogFrame.isNarrow(LayoutMetrics.screenWidth)

    objectName: "pos-decision-actions"
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        anchors.right: parent.right
        layoutDirection: Qt.RightToLeft
        spacing: 12
        children: root.actionList.slice().reverse()
    }

    function place() {
        const share = PosDialogFrame.sharedActionWidth(width, actions.length, 12)
        for (const a of actionList) a.width = narrow ? share : a.implicitWidth
    }
    onActionsChanged: place()
    onWidthChanged: place()
    onNarrowChanged: place()
    Component.onCompleted: place()
}
