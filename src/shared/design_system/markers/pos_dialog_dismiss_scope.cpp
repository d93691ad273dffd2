#include "shared/design_system/markers/pos_dialog_dismiss_scope.h"

namespace norvek::ds {

using norvek::toolkit::ScopeTracker;

PosDialogDismissScope::PosDialogDismissScope(QQuickItem* parent) : Scope(parent) {}

void PosDialogDismissScope::setAllowed(bool allowed) {
    if (allowed == allowed_) return;
    allowed_ = allowed;
    emit scopeDataChanged();
}

bool PosDialogDismissScope::allowedOf(const QQuickItem* item) {
    auto* scope = norvek::toolkit::nearestScope<PosDialogDismissScope>(item);
    return scope ? scope->allowed() : true;
}

PosDialogDismissScopeAttached* PosDialogDismissScope::qmlAttachedProperties(QObject* object) {
    return new PosDialogDismissScopeAttached(object);
}

PosDialogDismissScopeAttached::PosDialogDismissScopeAttached(QObject* attachee)
    : QObject(attachee), item_(norvek::toolkit::attacheeItem(attachee)) {
    if (!item_) return;
    connect(ScopeTracker::of<PosDialogDismissScope>(item_, this), &ScopeTracker::changed, this,
            &PosDialogDismissScopeAttached::changed);
}

}  // namespace norvek::ds
