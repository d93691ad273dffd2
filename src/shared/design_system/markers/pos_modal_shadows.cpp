#include "shared/design_system/markers/pos_modal_shadows.h"

#include "shared/design_system/pos_colors.h"
#include "shared/design_system/pos_theme_scope.h"

namespace norvek::ds {

using norvek::toolkit::ScopeTracker;

bool PosModalShadows::inModal(const QQuickItem* item) { return norvek::toolkit::underScope<PosModalShadows>(item); }

QVariantList PosModalShadows::of(const QQuickItem* item, const QVariantList& shadows) {
    return inModal(item) ? QVariantList() : shadows;
}

double PosModalShadows::edgeWidth(const QQuickItem* item) {
    return inModal(item) && !PosColors::themeOf(item).dark() ? 1.0 : 0.0;
}

PosModalShadowsAttached* PosModalShadows::qmlAttachedProperties(QObject* object) {
    return new PosModalShadowsAttached(object);
}

PosModalShadowsAttached::PosModalShadowsAttached(QObject* attachee)
    : QObject(attachee), item_(norvek::toolkit::attacheeItem(attachee)) {
    if (!item_) return;
    connect(ScopeTracker::of<PosModalShadows>(item_, this), &ScopeTracker::changed, this,
            &PosModalShadowsAttached::changed);
    connect(ScopeTracker::of<PosThemeScope>(item_, this), &ScopeTracker::changed, this,
            &PosModalShadowsAttached::changed);
}

QColor PosModalShadowsAttached::shadowColor() const {
    return inModal() ? QColor(Qt::transparent) : PosColors::themeOf(item_).shadow();
}

QColor PosModalShadowsAttached::popupShadowColor() const { return PosColors::themeOf(item_).shadow(); }

}  // namespace norvek::ds
