#include "shared/design_system/charts/pos_area_chart_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace norvek::ds {

PosAreaChartPainter::PosAreaChartPainter(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

PosAreaChartGeometry PosAreaChartPainter::geometry(const QList<double>& values, QSizeF canvas, bool includeZero) {
    PosAreaChartGeometry g;
    const double w = canvas.width();
    const double h = canvas.height() - kTop - kBottom;
    if (values.isEmpty() || w - 2 * kInset <= 0 || h <= 0) return g;
    double top = *std::max_element(values.begin(), values.end());
    double bottom = *std::min_element(values.begin(), values.end());
    if (includeZero) {
        top = std::max(top, 0.0);
        bottom = std::min(bottom, 0.0);
    } else {
        const double pad = std::max((top - bottom) * 0.25, 1.0);
        top += pad;
        bottom -= pad;
    }
    double span = top - bottom;
    if (span <= 0) span = 1;
    g.baseline = includeZero ? kTop + h * top / span : kTop + h;
    const int n = int(values.size());
    for (int i = 0; i < n; ++i) {
        const double x = n == 1 ? w / 2 : kInset + i * (w - 2 * kInset) / (n - 1);
        g.points << QPointF(x, kTop + h * (top - values[i]) / span);
    }
    g.drawn = true;
    return g;
}

QList<int> PosAreaChartPainter::labelPositions(int count, double width) {
    QList<int> shown;
    if (count <= 0) return shown;
    const int a = int(std::floor(width / kLabelSlot));
    const int slotCount = std::max(a, 1);
    if (slotCount >= count) {
        for (int i = 0; i < count; ++i) shown << i;
    } else if (a > 1) {
        for (int i = 0; i < slotCount; ++i) shown << int(std::round(double(i) * (count - 1) / (slotCount - 1)));
    } else {
        shown << count - 1;
    }
    return shown;
}

int PosAreaChartLabels::alignment(int index, int shown) {
    if (shown == 1) return Qt::AlignHCenter;
    if (index == 0) return Qt::AlignLeft;
    if (index == shown - 1) return Qt::AlignRight;
    return Qt::AlignHCenter;
}

void PosAreaChartPainter::setValues(const QList<double>& values) {
    if (values == values_) return;
    values_ = values;
    emit valuesChanged();
    repaint();
}

void PosAreaChartPainter::setIncludeZero(bool include) {
    if (include == includeZero_) return;
    includeZero_ = include;
    emit includeZeroChanged();
    repaint();
}

void PosAreaChartPainter::setPalette(const PosPalette& palette) {
    if (palette == palette_) return;
    palette_ = palette;
    emit paletteChanged();
    repaint();
}

void PosAreaChartPainter::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) update();
}

void PosAreaChartPainter::repaint() {
    ++repaints_;
    emit repaintsChanged();
    update();
}

void PosAreaChartPainter::paint(QPainter* painter) {
    const QSizeF canvas = size();
    const double h = canvas.height() - kTop - kBottom;
    if (canvas.width() - 2 * kInset <= 0 || h <= 0) return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(palette_.border(), 1));
    for (int k = 1; k <= 3; ++k) {
        const double y = kTop + k * h / 4;
        painter->drawLine(QPointF(0, y), QPointF(canvas.width(), y));
    }
    const PosAreaChartGeometry g = geometry(values_, canvas, includeZero_);
    if (!g.drawn) return;
    const QColor accentColour = accent(palette_.dark());
    if (g.points.size() >= 2) {
        QPainterPath line(g.points.front());
        for (int i = 1; i < g.points.size(); ++i) {
            const QPointF& a = g.points[i - 1];
            const QPointF& b = g.points[i];
            const double m = (a.x() + b.x()) / 2;
            line.cubicTo(QPointF(m, a.y()), QPointF(m, b.y()), b);
        }
        QPainterPath area = line;
        area.lineTo(g.points.back().x(), g.baseline);
        area.lineTo(g.points.front().x(), g.baseline);
        area.closeSubpath();
        QLinearGradient fade(0, kTop, 0, g.baseline);
        QColor from = accentColour;
        from.setAlphaF(float(kAreaAlpha));
        QColor to = accentColour;
        to.setAlphaF(0);
        fade.setColorAt(0, from);
        fade.setColorAt(1, to);
        painter->fillPath(area, fade);
        QPen pen(accentColour, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter->strokePath(line, pen);
    }
    const QPointF last = g.points.back();
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette_.dark() ? QColor(0xFF1C1C1E) : QColor(0xFFFFFFFF));
    painter->drawEllipse(last, kMarkerRadius, kMarkerRadius);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(accentColour, kLineWidth));
    painter->drawEllipse(last, kMarkerRadius, kMarkerRadius);
}

}  // namespace norvek::ds
