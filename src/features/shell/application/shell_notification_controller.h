#pragma once

#include "shared/design_system/workspace/pos_notification_controller.h"

namespace norvek::shell {

// The application frame's notifications: the design system's counts plus the destinations of
// the frame that stand for several others.
class ShellNotificationController : public ds::PosNotificationController {
    Q_OBJECT
public:
    using PosNotificationController::PosNotificationController;

    // "End actions": the count for "Cash-up" plus the count for "Day end" (a record under both
    // counts twice); every other destination as the design system counts it.
    int attentionCountForDestination(const QString& destination) const override;
};

}  // namespace norvek::shell
