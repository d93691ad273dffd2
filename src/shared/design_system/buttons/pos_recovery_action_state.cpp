#include "shared/design_system/buttons/pos_recovery_action_state.h"

#include "shared/design_system/feedback/pos_message_host.h"
#include "shared/toolkit/frame_scheduler.h"

namespace norvek::ds {

using norvek::toolkit::AsyncAction;
using norvek::toolkit::isMounted;

PosRecoveryActionState::PosRecoveryActionState(QQuickItem* parent) : QQuickItem(parent) {}

void PosRecoveryActionState::setAction(AsyncAction* action) {
    if (action == action_) return;
    // A new action does not reset running; the old action's completion does.
    action_ = action;
    emit changed();
}

void PosRecoveryActionState::setActionEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    emit changed();
}

void PosRecoveryActionState::press() { (void)run(action_); }

QCoro::Task<void> PosRecoveryActionState::run(QPointer<AsyncAction> pressed) {
    if (!isMounted(this) || running_ || !enabled_ || !pressed || pressed != action_) co_return;
    QPointer<PosRecoveryActionState> self(this);
    running_ = true;
    emit changed();
    bool failed = false;
    try {
        co_await pressed->run();
    } catch (...) {
        failed = true;
    }
    if (!self) co_return;
    if (failed && isMounted(this) && pressed && pressed == action_) {
        if (auto* host = PosMessageHost::of(this)) host->show(QString::fromLatin1(kRetryFailed), kMessageDuration);
    }
    if (isMounted(this)) {
        running_ = false;
        emit changed();
    }
}

}  // namespace norvek::ds
