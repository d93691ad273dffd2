#include "shared/design_system/buttons/pos_button_styles.h"

#include "shared/design_system/pos_colors.h"
#include "shared/design_system/pos_theme_scope.h"

namespace norvek::ds {

QColor PosResolvedButtonStyles::navigationBackForeground(bool enabled) const {
    return enabled ? palette_.ink() : palette_.textMuted();
}

QColor PosResolvedButtonStyles::navigationBackDiscFill(bool enabled, bool hovered, bool pressed) const {
    return enabled && (hovered || pressed) ? palette_.surfaceHover() : palette_.paper();
}

QColor PosResolvedButtonStyles::navigationBackDiscOutline(bool focused) const {
    if (focused) return palette_.ink();
    return palette_.edge(QColor::fromRgba(palette_.dark() ? 0xFF2C2C2E : 0xFFE8E8ED));
}

PosResolvedButtonStyles PosButtonStyles::of(const QQuickItem* item) {
    return PosResolvedButtonStyles(PosColors::of(item));
}

PosButtonStylesAttached* PosButtonStyles::qmlAttachedProperties(QObject* object) {
    return new PosButtonStylesAttached(object);
}

PosButtonStylesAttached::PosButtonStylesAttached(QObject* attachee)
    : QObject(attachee), item_(norvek::toolkit::attacheeItem(attachee)) {
    if (!item_) return;
    connect(norvek::toolkit::ScopeTracker::of<PosThemeScope>(item_, this), &norvek::toolkit::ScopeTracker::changed,
            this, &PosButtonStylesAttached::changed);
}

}  // namespace norvek::ds
