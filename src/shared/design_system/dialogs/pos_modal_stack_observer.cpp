#include "shared/design_system/dialogs/pos_modal_stack_observer.h"

#include "shared/toolkit/frame_scheduler.h"

namespace norvek::ds {

using toolkit::FrameScheduler;
using toolkit::Route;
using toolkit::RouteNavigator;

namespace {
constexpr const char* kRecordName = "pos-modal-stack-state";
}

PosModalStackState* PosModalStackState::of(RouteNavigator* navigator) {
    if (!navigator) return nullptr;
    if (auto* found = navigator->findChild<PosModalStackState*>(kRecordName, Qt::FindDirectChildrenOnly)) return found;
    auto* record = new PosModalStackState(navigator);
    record->setObjectName(kRecordName);
    return record;
}

QList<Route*> PosModalStackState::routes() const {
    QList<Route*> out;
    for (const auto& r : routes_)
        if (r) out << r.data();
    return out;
}

bool PosModalStackState::contains(const Route* route) const {
    for (const auto& r : routes_)
        if (r == route) return true;
    return false;
}

bool PosModalStackState::removeRoute(Route* route) {
    bool found = false;
    for (qsizetype i = routes_.size() - 1; i >= 0; --i) {
        if (routes_[i] == route || !routes_[i]) {
            found = found || routes_[i] == route;
            routes_.removeAt(i);
        }
    }
    return found;
}

void PosModalStackState::updateDialogLayers() {
    Route* topmost = nullptr;
    for (const auto& r : routes_)
        if (r && r->isDialog()) topmost = r;
    for (const auto& r : routes_) {
        if (r && r->isDialog() && r->isPresent()) r->setOffstage(r != topmost);
    }
    // A dialog leaving over another one vanishes at once; the last one keeps its exit.
    if (topmost) {
        for (const auto& r : pendingReveal_)
            if (r && r->isAttached()) r->setOffstage(true);
    }
    pendingReveal_.clear();
}

void PosModalStackState::updateTables() {
    QSet<Route*> next;
    qsizetype lastDialog = -1;
    for (qsizetype i = 0; i < routes_.size(); ++i)
        if (routes_[i] && routes_[i]->isDialog()) lastDialog = i;
    for (qsizetype i = 0; i < lastDialog; ++i)
        if (routes_[i]) next.insert(routes_[i]);
    if (next == suspended_) return;
    suspended_ = next;
    emit suspendedTableRoutesChanged();
}

void PosModalStackState::scheduleReveal(Route* route) {
    pendingReveal_ << route;
    if (revealScheduled_) return;
    revealScheduled_ = true;
    FrameScheduler::afterFrame(this, [this] {
        revealScheduled_ = false;
        updateDialogLayers();
    });
}

void PosModalStackState::part(Route* route) {
    if (removeRoute(route)) scheduleReveal(route);
}

PosModalStackObserver::PosModalStackObserver(QObject* parent)
    : RouteObserver(parent), own_(new PosModalStackState(this)) {}

void PosModalStackObserver::attachTo(RouteNavigator* navigator) {
    navigator->addObserver(this);
    PosModalStackState::of(navigator)->observed_ = true;
}

PosModalStackState* PosModalStackObserver::stack() const {
    if (auto* record = PosModalStackState::of(navigator())) {
        record->observed_ = true;
        return record;
    }
    return own_;
}

PosModalStackObserver* PosModalStackObserver::of(RouteNavigator* navigator) {
    if (!navigator) return nullptr;
    for (auto* observer : navigator->observers())
        if (auto* found = qobject_cast<PosModalStackObserver*>(observer)) return found;
    return nullptr;
}

void PosModalStackObserver::didPush(Route* route, Route*) {
    auto* record = stack();
    record->routes_ << route;
    record->updateDialogLayers();
    record->updateTables();
}

void PosModalStackObserver::didPop(Route* route, Route*) { leave(route); }

void PosModalStackObserver::didRemove(Route* route, Route*) { leave(route); }

void PosModalStackObserver::didReplace(Route* newRoute, Route* oldRoute) {
    auto* record = stack();
    for (auto& r : record->routes_)
        if (r == oldRoute) r = newRoute;
    record->updateDialogLayers();
    record->updateTables();
}

void PosModalStackObserver::leave(Route* route) {
    auto* record = stack();
    record->removeRoute(route);
    record->updateTables();
    if (route && route->isDialog())
        record->scheduleReveal(route);
    else
        record->updateDialogLayers();
}

PosModalStackMember::PosModalStackMember(QQuickItem* parent) : QQuickItem(parent) {}

PosModalStackMember::~PosModalStackMember() {
    if (route_ && record_ && !route_->isPresent()) record_->part(route_);
}

void PosModalStackMember::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged || change == ItemSceneChange) resolve();
}

void PosModalStackMember::resolve() {
    Route* route = RouteNavigator::routeOf(this);
    if (!route || !route->isDialog() || route == route_) return;
    route_ = route;
    record_ = join(route);
}

PosModalStackState* PosModalStackMember::join(Route* route) {
    auto* record = PosModalStackState::of(route->navigator());
    if (!record || record->observed_) return nullptr;
    if (!record->contains(route)) {
        record->routes_ << route;
        QPointer<PosModalStackState> weak(record);
        QPointer<Route> weakRoute(route);
        QObject::connect(route, &Route::finished, record, [weak, weakRoute] {
            if (weak && weakRoute) weak->part(weakRoute);
        });
        FrameScheduler::afterFrame(record, [weak] {
            if (weak) weak->updateDialogLayers();
        });
    }
    return record;
}

}  // namespace norvek::ds
