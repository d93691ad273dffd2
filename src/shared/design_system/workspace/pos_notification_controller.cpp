#include "shared/design_system/workspace/pos_notification_controller.h"

#include <QSet>

namespace norvek::ds {

void PosNotificationController::setNotifications(QList<DeviceNotification> notifications) {
    if (notifications == notifications_) return;
    notifications_ = std::move(notifications);
    indexStale_ = true;
    emit changed();
}

int PosNotificationController::attentionCountForDestination(const QString& destination) const {
    QSet<QString> keys;
    for (const auto& n : notifications_) {
        if (!n.needsAttention() || n.destination != destination) continue;
        if (n.recordIds.isEmpty()) {
            keys.insert(n.id);  // a notification without linked records counts by itself
        } else {
            for (const auto& id : n.recordIds) keys.insert(id);
        }
    }
    return int(keys.size());
}

void PosNotificationController::ensureIndex() const {
    if (!indexStale_) return;
    index_.clear();
    for (int i = 0; i < notifications_.size(); ++i) {
        const auto& n = notifications_[i];
        if (!n.needsAttention()) continue;
        for (const auto& id : n.recordIds) {
            if (!id.isEmpty()) index_[id].append(i);
        }
    }
    indexStale_ = false;
    ++indexBuilds_;
}

QList<DeviceNotification> PosNotificationController::attentionForRecords(const QStringList& recordIds) const {
    QStringList keys;
    for (const QString& id : recordIds) {
        if (id.isEmpty()) continue;
        const QStringList parts = id.split(QStringLiteral(":variant:"));
        keys << (parts.size() == 2 ? parts[1] : id);
    }
    keys.removeAll(QString());
    if (keys.isEmpty()) return {};
    ensureIndex();
    QList<DeviceNotification> found;
    QSet<int> taken;
    for (const QString& key : keys) {
        for (int i : index_.value(key)) {
            if (taken.contains(i)) continue;
            taken.insert(i);
            found << notifications_[i];
        }
    }
    return found;
}

void PosNotificationScope::setController(PosNotificationController* controller) {
    if (controller == controller_) return;
    if (controller_) disconnect(controller_, nullptr, this, nullptr);
    controller_ = controller;
    if (controller_) connect(controller_, &PosNotificationController::changed, this, &Scope::scopeDataChanged);
    emit scopeDataChanged();
}

PosNotificationController* PosNotificationScope::maybeOf(const QQuickItem* item) {
    auto* scope = norvek::toolkit::nearestScope<PosNotificationScope>(item);
    return scope ? scope->controller() : nullptr;
}

}  // namespace norvek::ds
