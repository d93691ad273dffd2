import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "Area chart: series, zero range, one value and empty"

    Column {
        width: parent.width
        spacing: 24
        PosAreaChart {
            width: parent.width
            chartHeight: 170
            values: [3, 8, 6, 12, 9, 14, 11, 17, 15, 19]
            labels: ["1 Dec", "2 Dec", "3 Dec", "4 Dec", "5 Dec", "6 Dec", "7 Dec", "8 Dec", "9 Dec", "10 Dec"]
        }
        Row {
            spacing: 24
            PosAreaChart { width: 240; values: [-5, 5, 2]; includeZero: true; labels: ["Mon", "Tue", "Wed"] }
            PosAreaChart { width: 160; values: [7]; labels: ["Today"] }
            PosAreaChart { width: 200; values: []; emptyMessage: "No dated records in this period." }
        }
    }
}
