#include "shared/toolkit/route_frame.h"

#include "shared/toolkit/route.h"

namespace norvek::toolkit {

RouteFrame::RouteFrame(Route* route, QQuickItem* parent) : Scope(parent), route_(route) {
    setObjectName(QStringLiteral("route-frame"));
}

void RouteFrame::setContent(QQuickItem* content, QQuickItem* host) {
    content_ = content;
    host_ = host;
    if (!content_) return;
    content_->setZ(1);
    if (host_) {
        content_->setParentItem(host_);
        const auto follow = [this] {
            if (content_ && host_) content_->setSize(host_->size());
        };
        connect(host_, &QQuickItem::widthChanged, this, follow);
        connect(host_, &QQuickItem::heightChanged, this, follow);
        content_->setPosition({0, 0});
        follow();
    } else {
        content_->setParentItem(this);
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
    if (content_ && !host_) fill(content_);
    if (barrier_) fill(barrier_);
}

}  // namespace norvek::toolkit
