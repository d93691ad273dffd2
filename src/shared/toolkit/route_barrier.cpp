#include "shared/toolkit/route_barrier.h"

#include <QPainter>

namespace norvek::toolkit {

RouteBarrier::RouteBarrier(QColor color, std::function<void()> onTap, QQuickItem* parent)
    : QQuickPaintedItem(parent), color_(color), onTap_(std::move(onTap)) {
    setObjectName(QStringLiteral("route-barrier"));
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
}

void RouteBarrier::paint(QPainter* painter) {
    if (color_.alpha() > 0) painter->fillRect(boundingRect(), color_);
}

void RouteBarrier::mousePressEvent(QMouseEvent* event) { event->accept(); }

void RouteBarrier::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (contains(event->position()) && onTap_) onTap_();
}

void RouteBarrier::touchEvent(QTouchEvent* event) {
    event->accept();
    if (event->type() == QEvent::TouchEnd && onTap_) onTap_();
}

void RouteBarrier::wheelEvent(QWheelEvent* event) { event->accept(); }

}  // namespace norvek::toolkit
