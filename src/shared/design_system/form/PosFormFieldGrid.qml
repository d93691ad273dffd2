import QtQuick
import Norvek.DesignSystem

// The responsive two-column form: short fields pair up, long ones and tiles take a row.
PosFormLayout {
    mode: PosFormLayout.FieldGrid
    twoColumnMinWidth: 532
    implicitWidth: 640
}
