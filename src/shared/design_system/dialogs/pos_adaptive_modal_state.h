#pragma once

#include "shared/toolkit/route.h"

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// Whether a secondary pane shows inline or as a dialog route. The choice is made when the
// pane opens and holds while it stays open, also across a resize. As a dialog it owns the
// route: pushed after the frame in which the pane opens, removed when it closes.
class PosAdaptiveModalState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool presentedAsModal READ presentedAsModal NOTIFY changed)
    // The pane (handed to the route's content as `pane`) and the route's content.
    Q_PROPERTY(QQuickItem* pane MEMBER pane_)
    Q_PROPERTY(QQmlComponent* routeContent MEMBER routeContent_)
    Q_PROPERTY(bool hasRoute READ hasRoute NOTIFY changed)
public:
    enum class Sync { None, RemoveRoute, PushRoute, RefreshRoute };
    Q_ENUM(Sync)

    using QObject::QObject;
    ~PosAdaptiveModalState() override;

    bool presentedAsModal() const { return presentedAsModal_; }
    bool hasRoute() const { return !route_.isNull(); }
    // One build with the current parameters; answers whether the pane is a dialog route.
    Q_INVOKABLE bool build(bool open, bool forceModal, double screenWidth);
    // What the synchronisation after the frame does to the route.
    Q_INVOKABLE static Sync syncAction(bool open, bool presentedAsModal, bool hasRoute);
    // Pushes or removes the route as syncAction says; a shown route follows the pane's
    // parameters through its own bindings.
    Q_INVOKABLE void synchronise(bool open);
    // Removes a shown route (the pane is going away).
    Q_INVOKABLE void release();

signals:
    void changed();
    // The route was closed from inside (Back, a close button), not by the pane.
    void closedFromInside();

private:
    void pushRoute();

    bool presentedAsModal_ = false;
    bool wasOpen_ = false;
    QPointer<QQuickItem> pane_;
    QPointer<QQmlComponent> routeContent_;
    QPointer<toolkit::Route> route_;
};

}  // namespace norvek::ds
