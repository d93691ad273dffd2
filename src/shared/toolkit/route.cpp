#include "shared/toolkit/route.h"

#include "shared/toolkit/route_frame.h"
#include "shared/toolkit/route_navigator.h"

namespace norvek::toolkit {

Route::Route(QObject* parent) : QObject(parent) {}

Route::~Route() {
    // Whoever awaits the result must not wait forever.
    complete({});
}

void Route::setName(const QString& name) {
    if (name == name_) return;
    name_ = name;
    emit nameChanged();
}

void Route::setKind(Kind kind) {
    if (kind == kind_) return;
    kind_ = kind;
    emit kindChanged();
}

void Route::setSettings(const QVariant& settings) {
    settings_ = settings;
    emit settingsChanged();
}

void Route::setComponent(QQmlComponent* component) {
    if (component == component_) return;
    component_ = component;
    emit componentChanged();
}

void Route::setProperties(const QVariantMap& properties) {
    properties_ = properties;
    emit propertiesChanged();
}

void Route::setBarrierDismissible(bool dismissible) {
    if (dismissible == barrierDismissible_) return;
    barrierDismissible_ = dismissible;
    emit barrierChanged();
}

void Route::setBarrierColor(const QColor& color) {
    if (color == barrierColor_) return;
    barrierColor_ = color;
    emit barrierChanged();
}

void Route::setExitDuration(int ms) {
    if (ms == exitDuration_) return;
    exitDuration_ = ms;
    emit exitDurationChanged();
}

void Route::setOffstage(bool offstage) {
    if (offstage == offstage_) return;
    offstage_ = offstage;
    emit offstageChanged();
    if (navigator_) {
        // A leaving route put off stage vanishes at once instead of finishing its exit.
        if (offstage_ && isExiting()) {
            navigator_->finishExit(this);
        } else {
            navigator_->restack();
        }
    }
}

RouteNavigator* Route::navigator() const { return navigator_.data(); }

bool Route::isCurrent() const { return present_ && navigator_ && navigator_->currentRoute() == this; }

bool Route::canPopWithoutAsking() const {
    for (const auto& guard : guards_) {
        if (guard && !guard->canPop()) return false;
    }
    return true;
}

QList<PopGuard*> Route::popGuards() const {
    QList<PopGuard*> list;
    for (const auto& guard : guards_) {
        if (guard) list << guard.data();
    }
    return list;
}

void Route::close(const QVariant& result) {
    if (!present_ || !navigator_) return;
    if (isCurrent()) {
        navigator_->pop(result);
    } else {
        navigator_->removeRoute(this, result);
    }
}

void Route::complete(const QVariant& result) {
    if (result_) return;
    result_ = result;
    emit finished(result);
}

PopGuard::PopGuard(QQuickItem* parent) : QQuickItem(parent) {
    auto* tracker = ScopeTracker::of<RouteFrame>(this, this);
    connect(tracker, &ScopeTracker::changed, this, &PopGuard::attach);
    attach();
}

PopGuard::~PopGuard() {
    if (route_) route_->guards_.removeAll(this);
}

void PopGuard::setCanPop(bool canPop) {
    if (canPop == canPop_) return;
    canPop_ = canPop;
    emit canPopChanged();
}

void PopGuard::attach() {
    Route* found = RouteNavigator::routeOf(this);
    if (found == route_) return;
    if (route_) route_->guards_.removeAll(this);
    route_ = found;
    if (route_) route_->guards_ << this;
    emit routeChanged();
}

}  // namespace norvek::toolkit
