#include "shared/toolkit/route_navigator.h"

#include "shared/toolkit/frame_scheduler.h"
#include "shared/toolkit/route_barrier.h"
#include "shared/toolkit/route_frame.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTimer>
#include <coroutine>
#include <utility>

namespace norvek::toolkit {

RouteNavigator::RouteNavigator(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemIsFocusScope);
    setClip(false);
}

RouteNavigator::~RouteNavigator() {
    const auto routes = routes_;
    routes_.clear();
    for (const auto& route : routes) {
        if (!route) continue;
        route->present_ = false;
        route->navigator_ = nullptr;
        route->complete({});
        if (route->ownedByNavigator_) delete route.data();
    }
}

RouteNavigatorAttached* RouteNavigator::qmlAttachedProperties(QObject* object) {
    return new RouteNavigatorAttached(object);
}

QCoro::Task<QVariant> RouteNavigator::push(Route* route) {
    if (!route) return resultOf(nullptr);
    Route* previous = currentRoute();
    install(route, int(routes_.size()));
    notify([&](RouteObserver* o) { o->didPush(route, previous); });
    return resultOf(route);
}

namespace {

// Waits for a route's result. A route is often deleted right after it finishes, and a queued
// resumption addressed to the route would be dropped with it, leaving the caller suspended for
// ever; so the result is caught at once and the resumption is queued to a relay that the
// navigator owns. Resuming later, not inside the emission, keeps the caller out of the
// navigator's own bookkeeping. When the navigator itself is torn down (the window is closing),
// the relay goes with it and nobody is resumed into objects that may be gone.
class RouteResult {
public:
    RouteResult(Route* route, QObject* owner) : route_(route), relay_(new QObject(owner)) {}
    // Moved only before it suspends; the connection is made in place.
    RouteResult(RouteResult&& other) noexcept
        : route_(std::move(other.route_)),
          relay_(std::exchange(other.relay_, nullptr)),
          result_(std::move(other.result_)) {}
    RouteResult(const RouteResult&) = delete;
    RouteResult& operator=(const RouteResult&) = delete;
    RouteResult& operator=(RouteResult&&) = delete;
    ~RouteResult() {
        QObject::disconnect(connection_);
        delete relay_.data();
    }

    bool await_ready() const noexcept { return !route_ || !relay_ || route_->isCompleted(); }
    void await_suspend(std::coroutine_handle<> awaiting) {
        connection_ =
            QObject::connect(route_, &Route::finished, relay_.data(), [this, awaiting](const QVariant& result) {
                QObject::disconnect(connection_);
                result_ = result;
                QMetaObject::invokeMethod(
                    relay_.data(), [awaiting] { awaiting.resume(); }, Qt::QueuedConnection);
            });
    }
    QVariant await_resume() {
        if (route_ && route_->isCompleted()) return route_->result();
        return result_;
    }

private:
    QPointer<Route> route_;
    QPointer<QObject> relay_;
    QMetaObject::Connection connection_;
    QVariant result_;
};

}  // namespace

QCoro::Task<QVariant> RouteNavigator::resultOf(QPointer<Route> route) {
    if (!route) co_return QVariant();
    if (route->isCompleted()) co_return route->result();
    QObject* owner = route->navigator();
    RouteResult waiter(route.data(), owner ? owner : static_cast<QObject*>(route.data()));
    QVariant result = co_await std::move(waiter);
    co_return result;
}

QCoro::QmlTask RouteNavigator::pushRoute(Route* route) { return push(route); }

Route* RouteNavigator::createRoute(QQmlComponent* component, const QVariantMap& options) {
    auto* route = new Route(this);
    route->ownedByNavigator_ = true;
    route->setComponent(component);
    route->setName(options.value(QStringLiteral("name")).toString());
    route->setKind(Route::Kind(options.value(QStringLiteral("kind"), int(Route::Page)).toInt()));
    if (route->kind() == Route::Popup) route->setBarrierColor(Qt::transparent);
    route->setSettings(options.value(QStringLiteral("settings")));
    route->setProperties(options.value(QStringLiteral("properties")).toMap());
    if (options.contains(QStringLiteral("barrierDismissible"))) {
        route->setBarrierDismissible(options.value(QStringLiteral("barrierDismissible")).toBool());
    }
    if (options.contains(QStringLiteral("barrierColor"))) {
        route->setBarrierColor(options.value(QStringLiteral("barrierColor")).value<QColor>());
    }
    route->setExitDuration(options.value(QStringLiteral("exitDuration"), 0).toInt());
    return route;
}

QCoro::QmlTask RouteNavigator::open(QQmlComponent* component, const QVariantMap& options) {
    return push(createRoute(component, options));
}

void RouteNavigator::install(Route* route, int index) {
    if (contains(route)) return;
    if (!route->parent()) {
        route->setParent(this);
        route->ownedByNavigator_ = true;
    }
    auto* frame = new RouteFrame(route, this);
    frame->setSize(size());
    route->frame_ = frame;
    route->navigator_ = this;
    route->present_ = true;
    routes_.insert(index, route);

    if (route->kind() != Route::Page) {
        QPointer<Route> guard(route);
        frame->setBarrier(new RouteBarrier(route->barrierColor(), [this, guard] {
            if (guard && guard->isCurrent() && guard->barrierDismissible()) maybePop();
        }));
    }
    QQuickItem* host = nullptr;
    if (route->isPage() && pageFrame_) {
        QQmlContext* frameContext = pageFrame_->creationContext() ? pageFrame_->creationContext() : qmlContext(this);
        QObject* wrapper = pageFrame_->beginCreate(frameContext);
        if (auto* wrapperItem = qobject_cast<QQuickItem*>(wrapper)) {
            wrapperItem->setParentItem(frame);
            wrapperItem->setSize(frame->size());
            connect(frame, &QQuickItem::widthChanged, wrapperItem,
                    [frame, wrapperItem] { wrapperItem->setSize(frame->size()); });
            connect(frame, &QQuickItem::heightChanged, wrapperItem,
                    [frame, wrapperItem] { wrapperItem->setSize(frame->size()); });
            pageFrame_->completeCreate();
            host = wrapperItem->property("contentArea").value<QQuickItem*>();
            if (!host) host = wrapperItem;
        } else {
            if (wrapper) pageFrame_->completeCreate();
            delete wrapper;
        }
    }
    if (QQmlComponent* component = route->component()) {
        QQmlContext* context = component->creationContext();
        if (!context) context = qmlContext(this);
        QObject* object = component->beginCreate(context);
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            if (!route->properties().isEmpty()) component->setInitialProperties(item, route->properties());
            frame->setContent(item, host);
            route->item_ = item;
            component->completeCreate();
            emit route->itemChanged();
        } else {
            if (object) component->completeCreate();
            qWarning() << "route content is not an item" << route->name() << component->errorString();
            delete object;
        }
    }
    restack();
    emit route->stateChanged();
    emit routesChanged();
}

void RouteNavigator::restack() {
    // Routes under the topmost visible page are covered: they stop painting but keep state.
    bool covered = false;
    for (qsizetype i = routes_.size() - 1; i >= 0; --i) {
        Route* route = routes_[i];
        if (!route || !route->frame_) continue;
        route->frame_->setZ(qreal(i));
        const bool shown = !route->offstage() && !covered;
        route->frame_->setVisible(shown);
        route->frame_->setEnabled(shown);
        if (route->isPage() && shown) covered = true;
    }
}

bool RouteNavigator::pop(const QVariant& result) {
    if (!canPop()) return false;
    leave(routes_.last(), result, true);
    return true;
}

bool RouteNavigator::maybePop(const QVariant& result) {
    Route* top = currentRoute();
    if (!top) return false;
    if (!top->canPopWithoutAsking()) {
        for (PopGuard* guard : top->popGuards()) {
            if (!guard->canPop()) emit guard->popRefused(result);
        }
        return true;
    }
    return pop(result);
}

bool RouteNavigator::canPop() const { return routes_.size() > 1; }

void RouteNavigator::removeRoute(Route* route, const QVariant& result) {
    if (!contains(route)) return;
    leave(route, result, false);
}

void RouteNavigator::replace(Route* oldRoute, Route* newRoute) {
    if (!newRoute || !contains(oldRoute) || contains(newRoute)) return;
    const int index = int(routes_.indexOf(oldRoute));
    {
        FrameScheduler::FrameScope frame;
        routes_.removeAt(index);
        oldRoute->present_ = false;
        install(newRoute, index);
        oldRoute->complete({});
        finishExit(oldRoute);
    }
    notify([&](RouteObserver* o) { o->didReplace(newRoute, oldRoute); });
}

void RouteNavigator::popUntil(const QString& name) {
    while (canPop() && currentRoute()->name() != name) pop();
}

void RouteNavigator::leave(Route* route, const QVariant& result, bool animate) {
    const int index = int(routes_.indexOf(route));
    const bool wasTop = index == routes_.size() - 1;
    routes_.removeAt(index);
    route->present_ = false;
    Route* previous = index > 0 ? routes_.value(index - 1).data() : nullptr;
    QPointer<Route> guard(route);
    restack();
    if (route->frame_) route->frame_->setEnabled(false);
    emit route->stateChanged();
    emit routesChanged();
    if (wasTop && animate) {
        notify([&](RouteObserver* o) { o->didPop(route, previous); });
    } else {
        notify([&](RouteObserver* o) { o->didRemove(route, previous); });
    }
    if (!guard) return;
    route->complete(result);
    if (!guard) return;
    emit route->exitStarted();
    if (!guard || !route->navigator_) return;
    if (animate && route->exitDuration() > 0 && !route->offstage()) {
        QTimer::singleShot(route->exitDuration(), this, [this, guard] {
            if (guard) finishExit(guard);
        });
    } else {
        finishExit(route);
    }
}

void RouteNavigator::finishExit(Route* route) {
    if (!route->navigator_ || route->present_) return;
    if (route->frame_) {
        route->frame_->setVisible(false);
        route->frame_->deleteLater();
    }
    route->frame_ = nullptr;
    route->item_ = nullptr;
    route->navigator_ = nullptr;
    emit route->stateChanged();
    if (route->ownedByNavigator_) route->deleteLater();
}

template <class F>
void RouteNavigator::notify(F&& call) {
    FrameScheduler::FrameScope frame;
    const auto observers = observers_;
    for (const auto& observer : observers) {
        if (observer) call(observer.data());
    }
}

QList<Route*> RouteNavigator::routes() const {
    QList<Route*> list;
    for (const auto& route : routes_) {
        if (route) list << route.data();
    }
    return list;
}

Route* RouteNavigator::currentRoute() const { return routes_.isEmpty() ? nullptr : routes_.last().data(); }

bool RouteNavigator::contains(const Route* route) const {
    if (!route) return false;
    for (const auto& r : routes_) {
        if (r == route) return true;
    }
    return false;
}

void RouteNavigator::addObserver(RouteObserver* observer) {
    if (!observer || observers_.contains(observer)) return;
    observers_ << observer;
    observer->navigator_ = this;
}

void RouteNavigator::removeObserver(RouteObserver* observer) {
    observers_.removeAll(observer);
    if (observer && observer->navigator_ == this) observer->navigator_ = nullptr;
}

QList<RouteObserver*> RouteNavigator::observers() const {
    QList<RouteObserver*> list;
    for (const auto& observer : observers_) {
        if (observer) list << observer.data();
    }
    return list;
}

void RouteNavigator::setInitialPage(QQmlComponent* page) {
    if (page == initialPage_) return;
    initialPage_ = page;
    emit initialPageChanged();
}

void RouteNavigator::setPageFrame(QQmlComponent* frame) {
    if (frame == pageFrame_) return;
    pageFrame_ = frame;
    emit initialPageChanged();
}

void RouteNavigator::setInitialRouteName(const QString& name) {
    if (name == initialRouteName_) return;
    initialRouteName_ = name;
    emit initialPageChanged();
}

void RouteNavigator::componentComplete() {
    QQuickItem::componentComplete();
    if (initialPage_ && routes_.isEmpty()) {
        (void)push(createRoute(initialPage_, {{QStringLiteral("name"), initialRouteName_}}));
    }
}

void RouteNavigator::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    for (QQuickItem* child : childItems()) {
        if (qobject_cast<RouteFrame*>(child)) child->setSize(newGeometry.size());
    }
}

RouteNavigator* RouteNavigator::of(const QQuickItem* item) { return nearestScope<RouteNavigator>(item); }

RouteNavigator* RouteNavigator::rootOf(const QQuickItem* item) {
    RouteNavigator* root = nullptr;
    for (auto* nav = of(item); nav; nav = of(nav)) root = nav;
    return root;
}

Route* RouteNavigator::routeOf(const QQuickItem* item) {
    auto* frame = nearestScope<RouteFrame>(item);
    return frame ? frame->route() : nullptr;
}

RouteNavigatorAttached::RouteNavigatorAttached(QObject* attachee) : QObject(attachee), item_(attacheeItem(attachee)) {
    if (!item_) return;
    auto* frames = ScopeTracker::of<RouteFrame>(item_, this);
    auto* navigators = ScopeTracker::of<RouteNavigator>(item_, this);
    connect(frames, &ScopeTracker::changed, this, &RouteNavigatorAttached::changed);
    connect(navigators, &ScopeTracker::changed, this, &RouteNavigatorAttached::changed);
}

RouteNavigator* RouteNavigatorAttached::navigator() const { return RouteNavigator::of(item_); }
Route* RouteNavigatorAttached::route() const { return RouteNavigator::routeOf(item_); }

}  // namespace norvek::toolkit
