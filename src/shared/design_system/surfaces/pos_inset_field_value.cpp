#include "shared/design_system/surfaces/pos_inset_field_value.h"

namespace norvek::ds {

PosInsetFieldValueAttached* PosInsetFieldValue::qmlAttachedProperties(QObject* object) {
    return new PosInsetFieldValueAttached(object);
}

PosInsetFieldValueAttached::PosInsetFieldValueAttached(QObject* attachee)
    : QObject(attachee), item_(toolkit::attacheeItem(attachee)) {
    if (!item_) return;
    auto* tracker = toolkit::ScopeTracker::of<PosInsetFieldValue>(item_, this);
    connect(tracker, &toolkit::ScopeTracker::changed, this, &PosInsetFieldValueAttached::changed);
}

}  // namespace norvek::ds
