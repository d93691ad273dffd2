#pragma once

#include "shared/toolkit/route.h"
#include "shared/toolkit/route_navigator.h"

#include <QPointer>
#include <QQmlComponent>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

namespace norvek::ds {

// The dialogs a screen opened that have not completed yet, so the screen can take them all
// down at once when it goes away or its connection or employee session changes.
class PosDialogOwner : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int openCount READ openCount NOTIFY openChanged)
public:
    using QObject::QObject;

    // Opens a dialog of `component` on the root navigator of `context`; its result.
    QCoro::Task<QVariant> show(QQuickItem* context, QQmlComponent* component, bool barrierDismissible = true,
                               QVariantMap properties = {});
    Q_INVOKABLE QCoro::QmlTask open(QQuickItem* context, QQmlComponent* component, bool barrierDismissible = true,
                                    const QVariantMap& properties = {});
    QCoro::Task<QVariant> push(toolkit::RouteNavigator* navigator, toolkit::Route* route);
    // Removes every dialog still open through this owner, newest first.
    Q_INVOKABLE void close();

    int openCount() const { return int(routes_.size()); }
    QList<toolkit::Route*> openRoutes() const;

signals:
    void openChanged();

private:
    void forget(toolkit::Route* route);

    QList<QPointer<toolkit::Route>> routes_;
};

}  // namespace norvek::ds
