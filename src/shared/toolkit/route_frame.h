#pragma once

#include "shared/toolkit/scope.h"

namespace norvek::toolkit {

class Route;

// The navigator's holder of one route: fills the navigator, holds the barrier (for dialogs
// and popups) and the route's content. Content finds its route through it.
class RouteFrame : public norvek::toolkit::Scope {
    Q_OBJECT
public:
    explicit RouteFrame(Route* route, QQuickItem* parent);

    Route* route() const { return route_; }
    // Places the content filling `host` (an item inside this frame, e.g. a page wrapper's
    // content area), or filling the frame itself when there is no host.
    void setContent(QQuickItem* content, QQuickItem* host = nullptr);
    void setBarrier(QQuickItem* barrier);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void fill(QQuickItem* child);

    QPointer<Route> route_;
    QPointer<QQuickItem> content_;
    QPointer<QQuickItem> host_;
    QPointer<QQuickItem> barrier_;
};

}  // namespace norvek::toolkit
