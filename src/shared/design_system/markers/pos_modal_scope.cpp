#include "shared/design_system/markers/pos_modal_scope.h"

#include "shared/design_system/markers/pos_modal_body.h"
#include "shared/design_system/pos_colors.h"
#include "shared/design_system/pos_theme_scope.h"

namespace norvek::ds {

using norvek::toolkit::ScopeTracker;

QColor PosModalScope::canvas(const QQuickItem* item) {
    if (isModal(item) || PosModalBody::isModal(item)) return Qt::transparent;
    return PosColors::of(item).groupedCanvas();
}

PosModalScopeAttached* PosModalScope::qmlAttachedProperties(QObject* object) {
    return new PosModalScopeAttached(object);
}

PosModalScopeAttached::PosModalScopeAttached(QObject* attachee)
    : QObject(attachee), item_(norvek::toolkit::attacheeItem(attachee)) {
    if (!item_) return;
    connect(ScopeTracker::of<PosModalScope>(item_, this), &ScopeTracker::changed, this,
            &PosModalScopeAttached::changed);
    connect(ScopeTracker::of<PosModalBody>(item_, this), &ScopeTracker::changed, this, &PosModalScopeAttached::changed);
    connect(ScopeTracker::of<PosThemeScope>(item_, this), &ScopeTracker::changed, this,
            &PosModalScopeAttached::changed);
}

}  // namespace norvek::ds
