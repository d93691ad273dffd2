#include "pos_dashed_outline_painter.h"

#include <QPainter>

#include <algorithm>

namespace norvek::ds {

namespace {

constexpr qreal kInset = PosDashedOutlinePainter::kStroke / 2;

QRectF outlineRect(QSizeF size) {
    return QRectF(kInset, kInset, std::max<qreal>(0, size.width() - 2 * kInset),
                  std::max<qreal>(0, size.height() - 2 * kInset));
}

}  // namespace

PosDashedOutlinePainter::PosDashedOutlinePainter(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

qreal PosDashedOutlinePainter::effectiveRadius(QSizeF size, qreal radius) {
    const QRectF rect = outlineRect(size);
    return std::clamp(radius, qreal(0), std::min(rect.width(), rect.height()) / 2);
}

QPainterPath PosDashedOutlinePainter::outline(QSizeF size, qreal radius) {
    QPainterPath path;
    const qreal r = effectiveRadius(size, radius);
    path.addRoundedRect(outlineRect(size), r, r);
    return path;
}

void PosDashedOutlinePainter::paintOutline(QPainter* painter, QSizeF size, qreal radius, const QColor& color) {
    if (size.width() <= 2 * kInset || size.height() <= 2 * kInset) return;
    QPen pen(color, kStroke);
    pen.setCapStyle(Qt::FlatCap);
    // Dash lengths are counted in stroke widths; the last dash is cut where the outline ends.
    pen.setDashPattern({kDash / kStroke, kGap / kStroke});
    pen.setDashOffset(0);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(outline(size, radius));
}

void PosDashedOutlinePainter::setColor(const QColor& color) {
    if (color_ == color) return;
    color_ = color;
    emit colorChanged();
    update();
}

void PosDashedOutlinePainter::setRadius(qreal radius) {
    if (qFuzzyCompare(radius_ + 1, radius + 1)) return;
    radius_ = radius;
    emit radiusChanged();
    update();
}

void PosDashedOutlinePainter::paint(QPainter* painter) { paintOutline(painter, size(), radius_, color_); }

}  // namespace norvek::ds
