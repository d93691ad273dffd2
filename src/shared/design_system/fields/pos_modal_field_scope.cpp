#include "shared/design_system/fields/pos_modal_field_scope.h"

#include "shared/design_system/pos_colors.h"
#include "shared/design_system/pos_theme_scope.h"
#include "shared/toolkit/layout_metrics.h"

#include <QtQml/qqml.h>

namespace norvek::ds {

using norvek::toolkit::ScopeTracker;

using norvek::toolkit::LayoutMetrics;
using norvek::toolkit::LayoutMetricsAttached;

PosFieldDecoration PosModalFieldScope::decorationOf(const QQuickItem* item) {
    const double screenWidth = LayoutMetrics::screenSizeOf(item).width();
    if (auto* scope = norvek::toolkit::nearestScope<PosModalFieldScope>(item)) {
        return PosFieldDecoration::modalFor(PosColors::of(scope), screenWidth);
    }
    return PosFieldDecoration::themed(PosColors::of(item), screenWidth);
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
    // The measures follow the screen class.
    if (auto* metrics = qobject_cast<LayoutMetricsAttached*>(qmlAttachedPropertiesObject<LayoutMetrics>(attachee))) {
        connect(metrics, &LayoutMetricsAttached::changed, this, &PosModalFieldScopeAttached::changed);
    }
}

}  // namespace norvek::ds
