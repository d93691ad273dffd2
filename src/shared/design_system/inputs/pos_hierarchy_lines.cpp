#include "pos_hierarchy_lines.h"

#include <QPainter>
#include <QPen>

namespace norvek::ds {

PosHierarchyLines::PosHierarchyLines(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

QList<QLineF> PosHierarchyLines::segments(int depth, const QList<bool>& guides, bool isLast, bool hasChildren,
                                          qreal height) {
    QList<QLineF> out;
    const qreal middle = height / 2;
    for (int i = 0; i < guides.size(); ++i) {
        if (!guides[i]) continue;
        const qreal x = kIndent * i + kLineOffset;
        out.append(QLineF(x, 0, x, height));
    }
    if (depth > 0) {
        const qreal x = kIndent * (depth - 1) + kLineOffset;
        out.append(QLineF(x, 0, x, isLast ? middle : height));
        out.append(QLineF(x, middle, kIndent * depth - kElbowGap, middle));
    }
    if (hasChildren) {
        const qreal x = kIndent * depth + kLineOffset;
        out.append(QLineF(x, middle + kStemGap, x, height));
    }
    return out;
}

void PosHierarchyLines::touched() {
    emit changed();
    update();
}

void PosHierarchyLines::setColor(const QColor& color) {
    if (color_ == color) return;
    color_ = color;
    touched();
}

void PosHierarchyLines::setDepth(int depth) {
    depth = std::max(0, depth);
    if (depth_ == depth) return;
    depth_ = depth;
    touched();
}

void PosHierarchyLines::setGuides(const QList<bool>& guides) {
    if (guides_ == guides) return;
    guides_ = guides;
    touched();
}

void PosHierarchyLines::setIsLast(bool isLast) {
    if (isLast_ == isLast) return;
    isLast_ = isLast;
    touched();
}

void PosHierarchyLines::setHasChildren(bool hasChildren) {
    if (hasChildren_ == hasChildren) return;
    hasChildren_ = hasChildren;
    touched();
}

void PosHierarchyLines::paint(QPainter* painter) {
    QPen pen(color_);
    pen.setWidthF(1);
    painter->setPen(pen);
    painter->drawLines(segments(depth_, guides_, isLast_, hasChildren_, height()));
}

}  // namespace norvek::ds
