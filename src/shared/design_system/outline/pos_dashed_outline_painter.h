#pragma once

#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// The dashed rounded outline drawn over a PosDashedOutline's content: 1.5 wide, dashes of 5
// with gaps of 4, kept inside the item's bounds.
class PosDashedOutlinePainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    static constexpr qreal kStroke = 1.5;
    static constexpr qreal kDash = 5;
    static constexpr qreal kGap = 4;

    explicit PosDashedOutlinePainter(QQuickItem* parent = nullptr);

    // The corner radius actually drawn: never below 0 nor above half the shorter side of the
    // outline (a large radius makes a pill).
    static qreal effectiveRadius(QSizeF size, qreal radius);
    // The rounded rectangle the dashes follow, inset by half the stroke.
    static QPainterPath outline(QSizeF size, qreal radius);
    // Paints the dashed outline of an item of `size`.
    static void paintOutline(QPainter* painter, QSizeF size, qreal radius, const QColor& color);

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    qreal radius() const { return radius_; }
    void setRadius(qreal radius);

    void paint(QPainter* painter) override;

signals:
    void colorChanged();
    void radiusChanged();

private:
    QColor color_;
    qreal radius_ = 0;
};

}  // namespace norvek::ds
