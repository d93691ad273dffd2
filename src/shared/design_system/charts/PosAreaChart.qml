pragma ComponentBehavior: Bound
import QtQuick
import Norvek.DesignSystem

// The small trend chart: the drawing, then a row of thinned-out labels; a message when empty.
Column {
    id: root

    property var values: []
    property var labels: []
    property real chartHeight: 140
    property string emptyMessage: ""
    property bool includeZero: false
    readonly property alias painter: painter
    readonly property var shownLabels: PosAreaChartLabels.positions(labels.length, width)

    spacing: 6

    Item {
        width: root.width
        height: root.chartHeight
        Text {
            objectName: "area-chart-empty"
            visible: root.values.length === 0
            anchors.centerIn: parent
            text: root.emptyMessage
            color: PosColors.palette.textMuted
            font.pixelSize: PosComponentTokens.labelSize
        }
        PosAreaChartPainter {
            id: painter
            objectName: "area-chart-painter"
            visible: root.values.length > 0
            anchors.fill: parent
            values: root.values
            includeZero: root.includeZero
            palette: PosColors.palette
        }
    }
    Row {
        visible: root.values.length > 0 && root.labels.length > 0
        width: root.width
        Repeater {
            model: root.shownLabels
            delegate: Text {
                required property int modelData
                required property int index
                width: root.width / root.shownLabels.length
                text: root.labels[modelData]
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: PosAreaChartLabels.alignment(index, root.shownLabels.length)
                color: PosColors.palette.textMuted
                font.pixelSize: PosComponentTokens.labelSize
                font.weight: PosComponentTokens.medium
            }
        }
    }
}
