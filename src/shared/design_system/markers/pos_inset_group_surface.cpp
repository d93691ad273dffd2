#include "shared/design_system/markers/pos_inset_group_surface.h"

namespace norvek::ds {

using norvek::toolkit::ScopeTracker;

PosInsetGroupSurfaceAttached* PosInsetGroupSurface::qmlAttachedProperties(QObject* object) {
    return new PosInsetGroupSurfaceAttached(object);
}

PosInsetGroupSurfaceAttached::PosInsetGroupSurfaceAttached(QObject* attachee)
    : QObject(attachee), item_(norvek::toolkit::attacheeItem(attachee)) {
    if (!item_) return;
    connect(ScopeTracker::of<PosInsetGroupSurface>(item_, this), &ScopeTracker::changed, this,
            &PosInsetGroupSurfaceAttached::changed);
}

}  // namespace norvek::ds
