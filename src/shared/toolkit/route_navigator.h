#pragma once

#include "shared/toolkit/route.h"
#include "shared/toolkit/route_observer.h"
#include "shared/toolkit/scope.h"

#include <QQuickItem>
#include <qcoro/qcorotask.h>
#include <qcoro/qcoroqmltask.h>

namespace norvek::toolkit {

class RouteNavigatorAttached;

// The kiosk window's route stack. Pages, dialogs and popups are items inside this one (never
// separate OS windows), stacked oldest first; a dialog or popup sits on a modal barrier that
// swallows input to everything below and, when the route is barrier-dismissible, asks to pop
// it on a tap (pop guards apply). Pages cover the routes below them, which stop painting.
//
// C++:  QVariant result = co_await navigator->push(route);
// QML:  navigator.open(component, { name: "/x", kind: Route.Dialog }).then(r => ...)
class RouteNavigator : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(norvek::toolkit::RouteNavigatorAttached)
    Q_PROPERTY(int depth READ depth NOTIFY routesChanged)
    Q_PROPERTY(norvek::toolkit::Route* currentRoute READ currentRoute NOTIFY routesChanged)
    Q_PROPERTY(QQmlComponent* initialPage READ initialPage WRITE setInitialPage NOTIFY initialPageChanged)
    Q_PROPERTY(QString initialRouteName READ initialRouteName WRITE setInitialRouteName NOTIFY initialPageChanged)
    // Wraps every page route's content (not dialogs or popups): an item whose optional
    // `contentArea` property names the item the page fills.
    Q_PROPERTY(QQmlComponent* pageFrame READ pageFrame WRITE setPageFrame NOTIFY initialPageChanged)
public:
    explicit RouteNavigator(QQuickItem* parent = nullptr);
    ~RouteNavigator() override;

    static RouteNavigatorAttached* qmlAttachedProperties(QObject* object);

    // Pushes `route` on top and completes with the result it is popped with (null when it
    // is removed or replaced). The route is shown before this returns.
    QCoro::Task<QVariant> push(Route* route);
    Q_INVOKABLE QCoro::QmlTask pushRoute(norvek::toolkit::Route* route);
    // A new route from a component; options: name, kind (Route.Page/Dialog/Popup), settings,
    // properties (initial properties of the content), barrierDismissible, barrierColor,
    // exitDuration. The route is not pushed.
    Q_INVOKABLE norvek::toolkit::Route* createRoute(QQmlComponent* component, const QVariantMap& options = {});
    // createRoute + pushRoute.
    Q_INVOKABLE QCoro::QmlTask open(QQmlComponent* component, const QVariantMap& options = {});

    // Pops the top route with `result`, ignoring pop guards. False when nothing is above the
    // first route.
    Q_INVOKABLE bool pop(const QVariant& result = {});
    // A back request: pops the top route unless one of its pop guards refuses (which is then
    // told). True when the request was handled (popped or refused); false when there is no
    // route to pop.
    Q_INVOKABLE bool maybePop(const QVariant& result = {});
    Q_INVOKABLE bool canPop() const;
    // Removes a route wherever it is, without its exit; completes it with `result`.
    Q_INVOKABLE void removeRoute(norvek::toolkit::Route* route, const QVariant& result = {});
    // Puts `newRoute` in `oldRoute`'s place; the old route completes with null.
    Q_INVOKABLE void replace(norvek::toolkit::Route* oldRoute, norvek::toolkit::Route* newRoute);
    // Pops routes until the top one is named `name` (or only the first is left).
    Q_INVOKABLE void popUntil(const QString& name);

    int depth() const { return int(routes_.size()); }
    QList<Route*> routes() const;
    Route* currentRoute() const;
    bool contains(const Route* route) const;

    // Observers are told of every change after it happened, in the order they were added.
    void addObserver(RouteObserver* observer);
    void removeObserver(RouteObserver* observer);
    QList<RouteObserver*> observers() const;

    QQmlComponent* initialPage() const { return initialPage_; }
    void setInitialPage(QQmlComponent* page);
    QString initialRouteName() const { return initialRouteName_; }
    QQmlComponent* pageFrame() const { return pageFrame_; }
    void setPageFrame(QQmlComponent* frame);
    void setInitialRouteName(const QString& name);

    // The nearest navigator above `item`, the outermost one, and the route holding `item`.
    static RouteNavigator* of(const QQuickItem* item);
    static RouteNavigator* rootOf(const QQuickItem* item);
    static Route* routeOf(const QQuickItem* item);

signals:
    void routesChanged();
    void initialPageChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    friend class Route;

    void install(Route* route, int index);
    void leave(Route* route, const QVariant& result, bool animate);
    void finishExit(Route* route);
    void restack();
    static QCoro::Task<QVariant> resultOf(QPointer<Route> route);
    template <class F>
    void notify(F&& call);

    QList<QPointer<Route>> routes_;
    QList<QPointer<RouteObserver>> observers_;
    QPointer<QQmlComponent> initialPage_;
    QPointer<QQmlComponent> pageFrame_;
    QString initialRouteName_ = QStringLiteral("/");
};

// Attached as `RouteNavigator` to any item: the nearest navigator and the route the item is in.
class RouteNavigatorAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(norvek::toolkit::RouteNavigator* navigator READ navigator NOTIFY changed)
    Q_PROPERTY(norvek::toolkit::Route* route READ route NOTIFY changed)
public:
    explicit RouteNavigatorAttached(QObject* attachee);

    RouteNavigator* navigator() const;
    Route* route() const;

signals:
    void changed();

private:
    QPointer<QQuickItem> item_;
};

}  // namespace norvek::toolkit
