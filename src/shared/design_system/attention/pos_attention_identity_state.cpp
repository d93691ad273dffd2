#include "shared/design_system/attention/pos_attention_identity_state.h"

#include "shared/design_system/dialogs/pos_dialog_launcher.h"
#include "shared/toolkit/frame_scheduler.h"

namespace norvek::ds {

PosAttentionIdentityState::PosAttentionIdentityState(QObject* parent)
    : QObject(parent), owner_(new PosDialogOwner(this)) {}

PosAttentionIdentityState::~PosAttentionIdentityState() { owner_->close(); }

void PosAttentionIdentityState::setAttentionIds(const QStringList& ids) {
    attentionIds_ = ids;
    recompute();
}

void PosAttentionIdentityState::setHasProblem(bool problem) {
    hasProblem_ = problem;
    recompute();
}

void PosAttentionIdentityState::setProblem(const QString& problem) {
    problem_ = problem;
    recompute();
}

void PosAttentionIdentityState::setName(const QString& name) {
    name_ = name;
    emit changed();
}

void PosAttentionIdentityState::setIncludeNotifications(bool include) {
    includeNotifications_ = include;
    recompute();
}

void PosAttentionIdentityState::setItem(QQuickItem* item) {
    item_ = item;
    if (item) {
        auto* tracker = toolkit::ScopeTracker::of<PosNotificationScope>(item, this);
        connect(tracker, &toolkit::ScopeTracker::changed, this,
                [this] { followController(item_ ? PosNotificationScope::maybeOf(item_) : nullptr); });
        followController(PosNotificationScope::maybeOf(item));
    }
    emit inputsChanged();
}

void PosAttentionIdentityState::setController(PosNotificationController* controller) { followController(controller); }

void PosAttentionIdentityState::followController(PosNotificationController* controller) {
    if (controller == controller_ && controller) return;
    disconnect(controllerConnection_);
    controller_ = controller;
    if (controller)
        controllerConnection_ =
            connect(controller, &PosNotificationController::changed, this, &PosAttentionIdentityState::recompute);
    recompute();
}

void PosAttentionIdentityState::recompute() {
    QList<DeviceNotification> notices;
    if (includeNotifications_ && controller_) notices = controller_->attentionForRecords(attentionIds_);
    QStringList reasons;
    if (hasProblem_) reasons << (problem_.isEmpty() ? kNeedsAttention : problem_);
    QStringList titles;
    for (const auto& notice : notices) {
        const QString reason = (notice.title + QLatin1Char('\n') + notice.body).trimmed();
        if (!reasons.contains(reason)) reasons << reason;
        if (!titles.contains(notice.title)) titles << notice.title;
    }
    if (hasProblem_ && !problem_.isEmpty())
        summary_ = problem_;
    else if (!titles.isEmpty())
        summary_ = titles.join(QLatin1Char('\n'));
    else
        summary_ = kNeedsAttention;
    reasons_ = reasons;
    const QString signature = attentionIds_.join(QLatin1Char('|')) + QLatin1Char('|') + reasons.join(QLatin1Char('|'));
    // Stale reasons are never left on screen.
    if (signature != signature_) owner_->close();
    signature_ = signature;
    emit changed();
}

QString PosAttentionIdentityState::accessibleLabel() const {
    return name_.isEmpty() ? summary_ : QStringLiteral("Attention for ") + name_;
}

void PosAttentionIdentityState::openReasons() { showReasons(); }

QCoro::Task<void> PosAttentionIdentityState::showReasons() {
    if (!item_ || reasons_.isEmpty()) co_return;
    const QString signature = signature_;
    QPointer<PosAttentionIdentityState> self(this);
    QVariantMap properties{{QStringLiteral("reasons"), reasons_}};
    auto task =
        showPosDesignDialog(item_, QStringLiteral("attention/PosAttentionReasonsDialog.qml"), properties, true, owner_);
    co_await std::move(task);
    if (!self || !toolkit::isMounted(self->item_) || self->signature_ != signature) co_return;
    emit self->reviewed();
}

}  // namespace norvek::ds
