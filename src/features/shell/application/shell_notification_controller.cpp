#include "features/shell/application/shell_notification_controller.h"

namespace norvek::shell {

int ShellNotificationController::attentionCountForDestination(const QString& destination) const {
    if (destination == QLatin1String("End actions")) {
        return PosNotificationController::attentionCountForDestination(QStringLiteral("Cash-up")) +
               PosNotificationController::attentionCountForDestination(QStringLiteral("Day end"));
    }
    return PosNotificationController::attentionCountForDestination(destination);
}

}  // namespace norvek::shell
