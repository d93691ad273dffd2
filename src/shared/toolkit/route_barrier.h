#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <functional>

namespace norvek::toolkit {

// The modal barrier under a dialog or popup: paints its colour, swallows every press so
// nothing below reacts, and reports a tap.
class RouteBarrier : public QQuickPaintedItem {
    Q_OBJECT
public:
    RouteBarrier(QColor color, std::function<void()> onTap, QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QColor color_;
    std::function<void()> onTap_;
};

}  // namespace norvek::toolkit
