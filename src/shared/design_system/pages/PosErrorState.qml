pragma ComponentBehavior: Bound
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// A page's load failure with a Retry that cannot be pressed again while it runs.
PosPageState {
    id: root

    property AsyncAction retry: null
    property string retryLabel: "Retry"

    icon: 0xF0036
    maxWidth: 544
    compact: false
    action: root.retry !== null ? retryButton : null

    Component {
        id: retryButton
        PosRecoveryAction {
            action: root.retry
            label: root.retryLabel
            primary: true
        }
    }
}
