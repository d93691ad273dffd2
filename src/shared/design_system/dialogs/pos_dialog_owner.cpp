#include "shared/design_system/dialogs/pos_dialog_owner.h"

#include "shared/toolkit/frame_scheduler.h"

namespace norvek::ds {

using toolkit::Route;
using toolkit::RouteNavigator;

QList<Route*> PosDialogOwner::openRoutes() const {
    QList<Route*> out;
    for (const auto& r : routes_)
        if (r) out << r.data();
    return out;
}

QCoro::Task<QVariant> PosDialogOwner::show(QQuickItem* context, QQmlComponent* component, bool barrierDismissible,
                                           QVariantMap properties) {
    RouteNavigator* navigator = RouteNavigator::rootOf(context);
    if (!navigator) navigator = qobject_cast<RouteNavigator*>(context);  // the navigator itself
    if (!navigator || !component) co_return QVariant();
    Route* route = navigator->createRoute(
        component, {{"kind", Route::Dialog}, {"barrierDismissible", barrierDismissible}, {"properties", properties}});
    co_return co_await push(navigator, route);
}

QCoro::QmlTask PosDialogOwner::open(QQuickItem* context, QQmlComponent* component, bool barrierDismissible,
                                    const QVariantMap& properties) {
    return show(context, component, barrierDismissible, properties);
}

QCoro::Task<QVariant> PosDialogOwner::push(RouteNavigator* navigator, Route* route) {
    QPointer<PosDialogOwner> self(this);
    QPointer<Route> weak(route);
    routes_ << route;
    emit openChanged();
    QVariant result;
    try {
        result = co_await navigator->push(route);
    } catch (...) {
        if (self) forget(weak);
        throw;
    }
    if (self) forget(weak);
    co_return result;
}

void PosDialogOwner::forget(Route* route) {
    for (qsizetype i = routes_.size() - 1; i >= 0; --i)
        if (!routes_[i] || routes_[i] == route) routes_.removeAt(i);
    emit openChanged();
}

void PosDialogOwner::close() {
    QList<QPointer<Route>> copy(routes_.crbegin(), routes_.crend());
    routes_.clear();
    emit openChanged();
    toolkit::FrameScheduler::whenIdle(this, [copy] {
        for (const auto& route : copy) {
            if (route && route->isPresent() && route->navigator()) route->navigator()->removeRoute(route);
        }
    });
}

}  // namespace norvek::ds
