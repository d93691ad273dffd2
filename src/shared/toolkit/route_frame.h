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
    void setContent(QQuickItem* content);
    void setBarrier(QQuickItem* barrier);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void fill(QQuickItem* child);

    QPointer<Route> route_;
    QPointer<QQuickItem> content_;
    QPointer<QQuickItem> barrier_;
};

}  // namespace norvek::toolkit
