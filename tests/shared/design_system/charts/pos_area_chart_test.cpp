#include "shared/design_system/charts/pos_area_chart_painter.h"
#include "shared/support/qml_harness.h"

#include <gtest/gtest.h>

using namespace norvek::ds;
using norvek::testing::QmlHarness;

TEST(PosAreaChart, ThinsLabelsToTheSlotsThatFit) {
    struct Case {
        int count;
        double width;
        QList<int> shown;
    } cases[] = {
        {30, 300, {0, 10, 19, 29}}, {30, 120, {29}}, {5, 320, {0, 1, 2, 3, 4}}, {3, 10, {2}}, {0, 300, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(PosAreaChartPainter::labelPositions(c.count, c.width), c.shown);
    }
}

TEST(PosAreaChart, MapsValuesOntoThePlot) {
    const QSizeF canvas(212, 118);  // plot 100 tall between y 12 and 112, x 6..206
    struct Case {
        const char* name;
        QList<double> values;
        bool includeZero;
        QList<QPointF> points;
        double baseline;
    } cases[] = {
        {"one value sits centred", {7}, false, {{106, 62}}, 112},
        {"equal values run flat through the middle", {3, 3}, false, {{6, 62}, {206, 62}}, 112},
        {"zeros lie on the top edge", {0, 0, 0}, true, {{6, 12}, {106, 12}, {206, 12}}, 12},
        {"zero in the middle", {-5, 5}, true, {{6, 112}, {206, 12}}, 62},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto g = PosAreaChartPainter::geometry(c.values, canvas, c.includeZero);
        ASSERT_TRUE(g.drawn);
        EXPECT_EQ(g.points, c.points);
        EXPECT_DOUBLE_EQ(g.baseline, c.baseline);
    }
    EXPECT_FALSE(PosAreaChartPainter::geometry({1, 2}, QSizeF(11, 140), false).drawn);
}

TEST(PosAreaChartScreen, RepaintsOnlyForValuesPaletteOrRange) {
    QmlHarness h;
    ASSERT_TRUE(h.load(R"(
import QtQuick
import Norvek.DesignSystem
PosAreaChart {
    objectName: "chart"
    width: 300
    values: [1, 4, 2]
    labels: ["Mon", "Tue", "Wed"]
}
)",
                       {400, 300}))
        << h.errors().toStdString();
    h.settle();
    auto* painter = h.find<PosAreaChartPainter>("area-chart-painter");
    ASSERT_TRUE(painter);
    const int before = painter->repaints();
    h.root()->setProperty("labels", QStringList{"A", "B", "C"});
    h.settle();
    EXPECT_EQ(painter->repaints(), before) << "labels alone leave the drawing";
    h.root()->setProperty("values", QVariant::fromValue(QList<double>{1, 4, 3}));
    h.settle();
    EXPECT_EQ(painter->repaints(), before + 1);
    h.root()->setProperty("includeZero", true);
    h.settle();
    EXPECT_EQ(painter->repaints(), before + 2);
}
