#include "shared/design_system/pos_colors.h"

#include "shared/design_system/pos_theme_scope.h"

namespace norvek::ds {

using norvek::toolkit::nearestScope;
using norvek::toolkit::ScopeTracker;

PosThemeData PosColors::themeOf(const QQuickItem* item) {
    if (auto* scope = nearestScope<PosThemeScope>(item)) return scope->theme();
    return {};
}

PosPalette PosColors::of(const QQuickItem* item) { return themeOf(item).palette(); }

PosColorsAttached::PosColorsAttached(QObject* attachee)
    : QObject(attachee), item_(norvek::toolkit::attacheeItem(attachee)) {
    if (!item_) return;
    auto* tracker = ScopeTracker::of<PosThemeScope>(item_, this);
    connect(tracker, &ScopeTracker::changed, this, &PosColorsAttached::changed);
}

PosPalette PosColorsAttached::palette() const { return PosColors::of(item_); }
PosThemeData PosColorsAttached::theme() const { return PosColors::themeOf(item_); }

}  // namespace norvek::ds
