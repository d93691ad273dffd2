#include "shared/design_system/fields/pos_modal_field_scope.h"

#include "shared/design_system/pos_colors.h"
#include "shared/design_system/pos_theme_scope.h"

namespace norvek::ds {

using norvek::toolkit::ScopeTracker;

PosFieldDecoration PosModalFieldScope::decorationOf(const QQuickItem* item) {
    if (auto* scope = norvek::toolkit::nearestScope<PosModalFieldScope>(item)) {
        return PosFieldDecoration::modalFor(PosColors::of(scope));
    }
    return PosFieldDecoration::themed(PosColors::of(item));
}

PosModalFieldScopeAttached* PosModalFieldScope::qmlAttachedProperties(QObject* object) {
    return new PosModalFieldScopeAttached(object);
}

PosModalFieldScopeAttached::PosModalFieldScopeAttached(QObject* attachee)
    : QObject(attachee), item_(norvek::toolkit::attacheeItem(attachee)) {
    if (!item_) return;
    connect(ScopeTracker::of<PosModalFieldScope>(item_, this), &ScopeTracker::changed, this,
            &PosModalFieldScopeAttached::changed);
    connect(ScopeTracker::of<PosThemeScope>(item_, this), &ScopeTracker::changed, this,
            &PosModalFieldScopeAttached::changed);
}

}  // namespace norvek::ds
