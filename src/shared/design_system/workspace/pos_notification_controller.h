#pragma once

#include "shared/design_system/workspace/device_notification.h"
#include "shared/toolkit/scope.h"

#include <QHash>
#include <QList>
#include <QObject>

namespace norvek::ds {

// The terminal's notifications as the design system sees them: attention counts per
// navigation destination and the notifications that need attention for given records.
// The notifications feature keeps the list current through setNotifications; destinations that
// stand for several others are its rule, not the design system's.
class PosNotificationController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the notifications feature")
public:
    using QObject::QObject;

    QList<DeviceNotification> notifications() const { return notifications_; }
    void setNotifications(QList<DeviceNotification> notifications);

    // Distinct record keys over the notifications needing attention for `destination`.
    Q_INVOKABLE virtual int attentionCountForDestination(const QString& destination) const;
    // Notifications needing attention linked to any of `recordIds`, each once, in the order
    // first found. An id "a:variant:b" is looked up as "b"; empty ids are ignored.
    QList<DeviceNotification> attentionForRecords(const QStringList& recordIds) const;
    // How often the record index has been built (it is rebuilt only after a change).
    int indexBuilds() const { return indexBuilds_; }

signals:
    void changed();

private:
    void ensureIndex() const;

    QList<DeviceNotification> notifications_;
    mutable QHash<QString, QList<int>> index_;
    mutable bool indexStale_ = true;
    mutable int indexBuilds_ = 0;
};

// Carries the notification controller to everything below it.
class PosNotificationScope : public norvek::toolkit::Scope {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        norvek::ds::PosNotificationController* controller READ controller WRITE setController NOTIFY scopeDataChanged)
public:
    explicit PosNotificationScope(QQuickItem* parent = nullptr) : Scope(parent) {}

    PosNotificationController* controller() const { return controller_; }
    void setController(PosNotificationController* controller);

    // The controller of the nearest scope above `item`, or null.
    static PosNotificationController* maybeOf(const QQuickItem* item);

private:
    QPointer<PosNotificationController> controller_;
};

}  // namespace norvek::ds
