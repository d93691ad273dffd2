import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// Wraps an editor: while it holds unsaved changes a close request first asks "Discard
// changes?"; while it saves, closing is refused and the close buttons show disabled.
PosDialogDismissScope {
    id: root

    property bool dirty: false
    property bool busy: false
    property PosDialogOwner owner: null
    // An extra check run first: a function giving a boolean or a promise of one.
    property var confirmLeave: undefined
    readonly property alias guardState: guardState

    allowed: !busy

    PosDraftGuardState {
        id: guardState
        dirty: root.dirty
        busy: root.busy
        owner: root.owner
        guardItem: root
        confirmLeave: root.confirmLeave === undefined ? null : root.confirmLeave
    }
    PopGuard {
        canPop: guardState.canCloseWithoutAsking
        onPopRefused: (result) => guardState.closeRefused(result)
    }
}
