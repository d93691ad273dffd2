#pragma once

#include "shared/design_system/workspace/pos_sidebar_controller.h"

namespace norvek::shell {

// The application frame's sidebar: the design system's counts plus the frame's own rule for the
// destinations whose stored count and notifications tell of different records.
class ShellSidebarController : public ds::PosSidebarController {
    Q_OBJECT
public:
    using PosSidebarController::PosSidebarController;

    // "Tables" and "Bookings": the larger of the stored count (0 when none) and the notification
    // count; every other destination as the design system counts it.
    int navigationAttentionCountFor(const QString& destination,
                                    ds::PosNotificationController* notifications = nullptr) const override;
};

}  // namespace norvek::shell
