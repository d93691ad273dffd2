import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "Decision buttons (enabled, disabled) and recovery actions"
    Column {
        spacing: 16
        Row {
            spacing: 12
            PosDecisionButton { kind: "primary"; text: "Continue" }
            PosDecisionButton { kind: "secondary"; text: "Cancel" }
            PosDecisionButton { kind: "destructive"; text: "Void order" }
        }
        Row {
            spacing: 12
            PosDecisionButton { kind: "primary"; text: "Continue"; enabled: false }
            PosDecisionButton { kind: "secondary"; text: "Cancel"; enabled: false }
            PosDecisionButton { kind: "destructive"; text: "Void order"; enabled: false }
        }
        Row {
            spacing: 12
            PosRecoveryAction { label: "Reload"; primary: true }
            PosRecoveryAction { label: "Retry"; primary: false }
        }
    }
}
