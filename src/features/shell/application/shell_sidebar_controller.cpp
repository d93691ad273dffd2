#include "features/shell/application/shell_sidebar_controller.h"

#include "shared/design_system/workspace/pos_notification_controller.h"

#include <algorithm>

namespace norvek::shell {

namespace {

// A stored count here must not hide the notifications' count, nor the other way round.
bool takesTheLargerCount(const QString& destination) {
    return destination == QLatin1String("Tables") || destination == QLatin1String("Bookings");
}

}  // namespace

int ShellSidebarController::navigationAttentionCountFor(const QString& destination,
                                                        ds::PosNotificationController* notifications) const {
    if (!takesTheLargerCount(destination)) {
        return PosSidebarController::navigationAttentionCountFor(destination, notifications);
    }
    const int fromNotifications = notifications ? notifications->attentionCountForDestination(destination) : 0;
    return std::max(ownAttentionCount(destination).value_or(0), fromNotifications);
}

}  // namespace norvek::shell
