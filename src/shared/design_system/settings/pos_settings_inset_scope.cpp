#include "shared/design_system/settings/pos_settings_inset_scope.h"

#include <cmath>

namespace norvek::ds {

using norvek::toolkit::ScopeTracker;

void PosSettingsInsetScope::setInset(double inset) {
    // Not-a-number never equals itself, so dependants always re-read it.
    if (inset == inset_ && !std::isnan(inset)) return;
    inset_ = inset;
    emit scopeDataChanged();
}

std::optional<double> PosSettingsInsetScope::of(const QQuickItem* item) {
    auto* scope = norvek::toolkit::nearestScope<PosSettingsInsetScope>(item);
    if (!scope) return std::nullopt;
    return scope->inset();
}

PosSettingsInsetScopeAttached* PosSettingsInsetScope::qmlAttachedProperties(QObject* object) {
    return new PosSettingsInsetScopeAttached(object);
}

PosSettingsInsetScopeAttached::PosSettingsInsetScopeAttached(QObject* attachee)
    : QObject(attachee), item_(norvek::toolkit::attacheeItem(attachee)) {
    if (!item_) return;
    connect(ScopeTracker::of<PosSettingsInsetScope>(item_, this), &ScopeTracker::changed, this,
            &PosSettingsInsetScopeAttached::changed);
}

}  // namespace norvek::ds
