#include "shared/design_system/pages/pos_editor_rail_scope.h"

namespace norvek::ds {

PosEditorRailScopeAttached* PosEditorRailScope::qmlAttachedProperties(QObject* object) {
    return new PosEditorRailScopeAttached(object);
}

PosEditorRailScopeAttached::PosEditorRailScopeAttached(QObject* attachee)
    : QObject(attachee), item_(norvek::toolkit::attacheeItem(attachee)) {
    if (!item_) return;
    connect(norvek::toolkit::ScopeTracker::of<PosEditorRailScope>(item_, this), &norvek::toolkit::ScopeTracker::changed,
            this, &PosEditorRailScopeAttached::changed);
}

}  // namespace norvek::ds
