#pragma once

#include "shared/design_system/workspace/pos_notification_controller.h"
#include "shared/design_system/workspace/pos_sidebar_controller.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// The attention counts of a tab strip's items, from their own fields or, for destinations and
// records, from the sidebar and notification controllers in scope; follows both.
class PosTabAttention : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY changed)
    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY changed)
    Q_PROPERTY(QList<int> counts READ counts NOTIFY changed)
public:
    using QObject::QObject;

    QQuickItem* item() const { return item_; }
    void setItem(QQuickItem* item);
    QVariantList items() const { return items_; }
    void setItems(const QVariantList& items);
    QList<int> counts() const { return counts_; }

    // Without an item the controllers are given directly.
    void setControllers(PosNotificationController* notifications, PosSidebarController* sidebar);
    // The count of one item with these controllers.
    static int countFor(const QVariant& item, PosNotificationController* notifications, PosSidebarController* sidebar);

signals:
    void changed();

private:
    void follow();
    void recompute();

    QPointer<QQuickItem> item_;
    QVariantList items_;
    QList<int> counts_;
    QPointer<PosNotificationController> notifications_;
    QPointer<PosSidebarController> sidebar_;
    QList<QMetaObject::Connection> connections_;
};

}  // namespace norvek::ds
