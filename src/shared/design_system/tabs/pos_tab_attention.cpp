#include "shared/design_system/tabs/pos_tab_attention.h"

#include "shared/design_system/tabs/pos_tab_selector_rules.h"

#include <QVariantMap>

namespace norvek::ds {

void PosTabAttention::setItem(QQuickItem* item) {
    item_ = item;
    if (item) {
        connect(toolkit::ScopeTracker::of<PosNotificationScope>(item, this), &toolkit::ScopeTracker::changed, this,
                &PosTabAttention::follow);
        connect(toolkit::ScopeTracker::of<PosWorkspaceScope>(item, this), &toolkit::ScopeTracker::changed, this,
                &PosTabAttention::follow);
    }
    follow();
}

void PosTabAttention::setItems(const QVariantList& items) {
    items_ = items;
    recompute();
}

void PosTabAttention::setControllers(PosNotificationController* notifications, PosSidebarController* sidebar) {
    for (const auto& c : connections_) disconnect(c);
    connections_.clear();
    notifications_ = notifications;
    sidebar_ = sidebar;
    if (notifications)
        connections_ << connect(notifications, &PosNotificationController::changed, this, &PosTabAttention::recompute);
    if (sidebar) connections_ << connect(sidebar, &PosSidebarController::changed, this, &PosTabAttention::recompute);
    recompute();
}

void PosTabAttention::follow() {
    if (!item_) {
        recompute();
        return;
    }
    setControllers(PosNotificationScope::maybeOf(item_), PosWorkspaceScope::maybeOf(item_));
}

int PosTabAttention::countFor(const QVariant& item, PosNotificationController* notifications,
                              PosSidebarController* sidebar) {
    const QVariantMap m = item.toMap();
    int lookedUp = 0;
    const QString destination = m.value(QStringLiteral("attentionDestination")).toString();
    if (!destination.isEmpty()) {
        if (sidebar)
            lookedUp = sidebar->navigationAttentionCountFor(destination, notifications);
        else if (notifications)
            lookedUp = notifications->attentionCountForDestination(destination);
    } else if (notifications) {
        lookedUp =
            int(notifications->attentionForRecords(m.value(QStringLiteral("attentionRecords")).toStringList()).size());
    }
    return PosTabSelectorRules::attentionCount(item, lookedUp);
}

void PosTabAttention::recompute() {
    QList<int> counts;
    for (const QVariant& item : items_) counts << countFor(item, notifications_, sidebar_);
    if (counts == counts_) return;
    counts_ = counts;
    emit changed();
}

}  // namespace norvek::ds
