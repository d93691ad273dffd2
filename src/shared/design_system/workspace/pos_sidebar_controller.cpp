#include "shared/design_system/workspace/pos_sidebar_controller.h"

#include "shared/design_system/workspace/pos_notification_controller.h"

#include <algorithm>

namespace norvek::ds {

std::optional<int> PosSidebarController::ownAttentionCount(const QString& destination) const {
    if (auto it = own_.constFind(destination); it != own_.constEnd()) return *it;
    return std::nullopt;
}

void PosSidebarController::setOwnAttentionCount(const QString& destination, std::optional<int> count) {
    if (ownAttentionCount(destination) == count) return;
    if (count) {
        own_.insert(destination, std::max(0, *count));
    } else {
        own_.remove(destination);
    }
    emit changed();
}

int PosSidebarController::navigationAttentionCountFor(const QString& destination,
                                                      PosNotificationController* notifications) const {
    if (const std::optional<int> own = ownAttentionCount(destination)) return *own;
    return notifications ? notifications->attentionCountForDestination(destination) : 0;
}

void PosWorkspaceScope::setController(PosSidebarController* controller) {
    if (controller == controller_) return;
    if (controller_) disconnect(controller_, nullptr, this, nullptr);
    controller_ = controller;
    if (controller_) connect(controller_, &PosSidebarController::changed, this, &Scope::scopeDataChanged);
    emit scopeDataChanged();
}

PosSidebarController* PosWorkspaceScope::maybeOf(const QQuickItem* item) {
    auto* scope = norvek::toolkit::nearestScope<PosWorkspaceScope>(item);
    return scope ? scope->controller() : nullptr;
}

}  // namespace norvek::ds
