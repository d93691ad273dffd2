#include "shared/design_system/tabs/pos_editor_tabs_scope.h"

namespace norvek::ds {

PosEditorTabsScopeAttached* PosEditorTabsScope::qmlAttachedProperties(QObject* object) {
    return new PosEditorTabsScopeAttached(object);
}

PosEditorTabsScopeAttached::PosEditorTabsScopeAttached(QObject* attachee)
    : QObject(attachee), item_(norvek::toolkit::attacheeItem(attachee)) {
    if (!item_) return;
    connect(norvek::toolkit::ScopeTracker::of<PosEditorTabsScope>(item_, this), &norvek::toolkit::ScopeTracker::changed,
            this, &PosEditorTabsScopeAttached::changed);
}

}  // namespace norvek::ds
