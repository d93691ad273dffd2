#include "shared/design_system/markers/pos_workspace_page_inset_scope.h"

namespace norvek::ds {

using norvek::toolkit::ScopeTracker;

void PosWorkspacePageInsetScope::setInset(double inset) {
    if (inset == inset_) return;
    inset_ = inset;
    emit scopeDataChanged();
}

double PosWorkspacePageInsetScope::of(const QQuickItem* item) {
    auto* scope = norvek::toolkit::nearestScope<PosWorkspacePageInsetScope>(item);
    return scope ? scope->inset() : 0;
}

PosWorkspacePageInsetScopeAttached* PosWorkspacePageInsetScope::qmlAttachedProperties(QObject* object) {
    return new PosWorkspacePageInsetScopeAttached(object);
}

PosWorkspacePageInsetScopeAttached::PosWorkspacePageInsetScopeAttached(QObject* attachee)
    : QObject(attachee), item_(norvek::toolkit::attacheeItem(attachee)) {
    if (!item_) return;
    connect(ScopeTracker::of<PosWorkspacePageInsetScope>(item_, this), &ScopeTracker::changed, this,
            &PosWorkspacePageInsetScopeAttached::changed);
}

}  // namespace norvek::ds
