#pragma once

#include <QObject>
#include <QPointer>

namespace norvek::toolkit {

class Route;
class RouteNavigator;

// Told of every change of a navigator's stack, after the change (the route lists are already
// updated). `previous` is the route below, or null. Callbacks run inside a frame: defer work
// that changes routes with FrameScheduler::afterFrame.
class RouteObserver : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    RouteNavigator* navigator() const;

    virtual void didPush(Route* route, Route* previous) {}
    virtual void didPop(Route* route, Route* previous) {}
    virtual void didRemove(Route* route, Route* previous) {}
    virtual void didReplace(Route* newRoute, Route* oldRoute) {}

private:
    friend class RouteNavigator;
    QPointer<RouteNavigator> navigator_;
};

}  // namespace norvek::toolkit
