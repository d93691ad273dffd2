#include "shared/toolkit/route_frame.h"

#include "shared/toolkit/route.h"

namespace norvek::toolkit {

RouteFrame::RouteFrame(Route* route, QQuickItem* parent) : Scope(parent), route_(route) {
    setObjectName(QStringLiteral("route-frame"));
}

void RouteFrame::setContent(QQuickItem* content) {
    content_ = content;
    if (content_) {
        content_->setParentItem(this);
        content_->setZ(1);
        fill(content_);
    }
}

void RouteFrame::setBarrier(QQuickItem* barrier) {
    barrier_ = barrier;
    if (barrier_) {
        barrier_->setParentItem(this);
        barrier_->setZ(0);
        fill(barrier_);
    }
}

void RouteFrame::fill(QQuickItem* child) {
    child->setPosition({0, 0});
    child->setSize(size());
}

void RouteFrame::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    Scope::geometryChange(newGeometry, oldGeometry);
    if (content_) fill(content_);
    if (barrier_) fill(barrier_);
}

}  // namespace norvek::toolkit
