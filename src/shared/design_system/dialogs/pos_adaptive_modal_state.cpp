#include "shared/design_system/dialogs/pos_adaptive_modal_state.h"

#include "shared/design_system/dialogs/pos_dialog_frame.h"
#include "shared/toolkit/route_navigator.h"

namespace norvek::ds {

using toolkit::Route;
using toolkit::RouteNavigator;

PosAdaptiveModalState::~PosAdaptiveModalState() { release(); }

bool PosAdaptiveModalState::build(bool open, bool forceModal, double screenWidth) {
    bool next = presentedAsModal_;
    if (!open)
        next = false;
    else if (!wasOpen_ || (forceModal && !presentedAsModal_))
        next = forceModal || posIsNarrowScreen(screenWidth);
    wasOpen_ = open;
    if (next != presentedAsModal_) {
        presentedAsModal_ = next;
        emit changed();
    }
    return presentedAsModal_;
}

PosAdaptiveModalState::Sync PosAdaptiveModalState::syncAction(bool open, bool presentedAsModal, bool hasRoute) {
    if (!open) return hasRoute ? Sync::RemoveRoute : Sync::None;
    if (!presentedAsModal) return Sync::None;
    return hasRoute ? Sync::RefreshRoute : Sync::PushRoute;
}

void PosAdaptiveModalState::synchronise(bool open) {
    switch (syncAction(open, presentedAsModal_, hasRoute())) {
    case Sync::RemoveRoute: release(); break;
    case Sync::PushRoute: pushRoute(); break;
    case Sync::None:
    case Sync::RefreshRoute: break;
    }
}

void PosAdaptiveModalState::release() {
    QPointer<Route> route = route_;
    route_ = nullptr;
    if (route && route->isPresent() && route->navigator()) route->navigator()->removeRoute(route);
    if (route) emit changed();
}

void PosAdaptiveModalState::pushRoute() {
    RouteNavigator* navigator = RouteNavigator::of(pane_);
    if (!navigator || !routeContent_) return;
    Route* route = navigator->createRoute(routeContent_,
                                          {{"kind", Route::Dialog},
                                           {"barrierDismissible", false},
                                           {"properties", QVariantMap{{"pane", QVariant::fromValue(pane_.data())}}}});
    route_ = route;
    connect(route, &Route::finished, this, [this, route] {
        if (route_ != route) return;  // removed by the pane itself
        route_ = nullptr;
        emit changed();
        emit closedFromInside();
    });
    emit changed();
    // The pane learns of the route's end through `finished`, not through this task.
    auto shown = navigator->push(route);
    Q_UNUSED(shown);
}

}  // namespace norvek::ds
