#include "shared/design_system/dialogs/pos_workspace_observer.h"

#include "shared/design_system/dialogs/pos_workspace_route_settings.h"
#include "shared/toolkit/frame_scheduler.h"

namespace norvek::ds {

using toolkit::Route;

QList<Route*> PosWorkspaceObserver::routes() const {
    QList<Route*> out;
    for (const auto& r : routes_)
        if (r) out << r.data();
    return out;
}

bool PosWorkspaceObserver::isRootPage() const {
    int pages = 0;
    for (auto* r : routes())
        if (r->isPage()) ++pages;
    return pages == 1;
}

std::optional<QString> PosWorkspaceObserver::destination() const {
    const auto list = routes();
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        if (!(*it)->isPage()) continue;
        const QVariant settings = (*it)->settings();
        if (settings.canConvert<PosWorkspaceRouteSettings>() &&
            settings.metaType() == QMetaType::fromType<PosWorkspaceRouteSettings>())
            return settings.value<PosWorkspaceRouteSettings>().destination;
    }
    return std::nullopt;
}

void PosWorkspaceObserver::dispose() { disposed_ = true; }

void PosWorkspaceObserver::didPush(Route* route, Route* previous) {
    if (!previous) routes_.clear();
    routes_ << route;
    update();
}

void PosWorkspaceObserver::didPop(Route* route, Route*) {
    routes_.removeAll(route);
    update();
}

void PosWorkspaceObserver::didRemove(Route* route, Route*) {
    routes_.removeAll(route);
    update();
}

void PosWorkspaceObserver::didReplace(Route* newRoute, Route* oldRoute) {
    for (auto& r : routes_)
        if (r == oldRoute) r = newRoute;
    update();
}

void PosWorkspaceObserver::update() {
    bool payment = false;
    for (auto* r : routes())
        if (r->name() == kPaymentRoute) payment = true;
    toolkit::FrameScheduler::afterFrame(this, [this, payment] {
        if (disposed_) return;
        if (payment != onPaymentRoute_) {
            onPaymentRoute_ = payment;
            emit onPaymentRouteChanged();
        }
        ++revision_;
        emit revisionChanged();
    });
}

}  // namespace norvek::ds
