#include "shared/design_system/dialogs/pos_dialog_footer_action.h"

#include "shared/design_system/pos_colors.h"
#include "shared/design_system/pos_theme_scope.h"

namespace norvek::ds {

using norvek::toolkit::ScopeTracker;

QColor PosDialogFooterAction::textBackground(const QQuickItem* item, bool hovered, bool pressed) {
    const PosPalette palette = PosColors::of(item);
    return hovered || pressed ? palette.border() : palette.groupedFill();
}

QColor PosDialogFooterAction::textForeground(const QQuickItem* item, bool enabled) {
    const PosPalette palette = PosColors::of(item);
    if (enabled) return palette.textStrong();
    QColor muted = palette.textMuted();
    muted.setAlphaF(0.45);
    return muted;
}

PosDialogFooterActionAttached* PosDialogFooterAction::qmlAttachedProperties(QObject* object) {
    return new PosDialogFooterActionAttached(object);
}

PosDialogFooterActionAttached::PosDialogFooterActionAttached(QObject* attachee)
    : QObject(attachee), item_(norvek::toolkit::attacheeItem(attachee)) {
    if (!item_) return;
    connect(ScopeTracker::of<PosDialogFooterAction>(item_, this), &ScopeTracker::changed, this,
            &PosDialogFooterActionAttached::changed);
    connect(ScopeTracker::of<PosThemeScope>(item_, this), &ScopeTracker::changed, this,
            &PosDialogFooterActionAttached::changed);
}

}  // namespace norvek::ds
