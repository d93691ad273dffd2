#pragma once

#include "shared/toolkit/route.h"
#include "shared/toolkit/route_observer.h"

#include <QPointer>
#include <optional>

namespace norvek::ds {

// Tells the workspace shell which page shows, whether the payment page is open, and when to
// rebuild (`revision` rises once after every change of the recorded routes).
class PosWorkspaceObserver : public norvek::toolkit::RouteObserver {
    Q_OBJECT
    Q_PROPERTY(bool onPaymentRoute READ onPaymentRoute NOTIFY onPaymentRouteChanged)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
public:
    static inline const QString kPaymentRoute = QStringLiteral("/pos/payment");

    using RouteObserver::RouteObserver;

    bool onPaymentRoute() const { return onPaymentRoute_; }
    int revision() const { return revision_; }
    bool isRootPage() const;
    bool hidesSidebar() const { return false; }
    std::optional<QString> destination() const;
    QList<toolkit::Route*> routes() const;
    void dispose();

    void didPush(toolkit::Route* route, toolkit::Route* previous) override;
    void didPop(toolkit::Route* route, toolkit::Route* previous) override;
    void didRemove(toolkit::Route* route, toolkit::Route* previous) override;
    void didReplace(toolkit::Route* newRoute, toolkit::Route* oldRoute) override;

signals:
    void onPaymentRouteChanged();
    void revisionChanged();

private:
    void update();

    QList<QPointer<toolkit::Route>> routes_;
    bool onPaymentRoute_ = false;
    int revision_ = 0;
    bool disposed_ = false;
};

}  // namespace norvek::ds
