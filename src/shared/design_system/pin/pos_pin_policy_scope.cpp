#include "shared/design_system/pin/pos_pin_policy_scope.h"

namespace norvek::ds {

void PosPinPolicyScope::setLength(int length) {
    if (length == length_) return;
    length_ = length;
    emit scopeDataChanged();
}

void PosPinPolicyScope::setReady(const QVariant& ready) {
    if (ready == ready_) return;
    ready_ = ready;
    emit scopeDataChanged();
}

int PosPinPolicyScope::lengthOf(const QQuickItem* item) {
    const auto* scope = toolkit::nearestScope<PosPinPolicyScope>(item);
    return scope ? scope->length() : kDefaultLength;
}

bool PosPinPolicyScope::readyOf(const QQuickItem* item) {
    const auto* scope = toolkit::nearestScope<PosPinPolicyScope>(item);
    if (!scope || !scope->ready().isValid() || scope->ready().isNull()) return true;
    return scope->ready().toBool();
}

PosPinPolicyAttached::PosPinPolicyAttached(QObject* attachee)
    : QObject(attachee), item_(toolkit::attacheeItem(attachee)) {
    if (!item_) return;
    tracker_ = toolkit::ScopeTracker::of<PosPinPolicyScope>(item_, this);
    connect(tracker_, &toolkit::ScopeTracker::changed, this, &PosPinPolicyAttached::changed);
}

int PosPinPolicyAttached::length() const {
    const auto* scope = tracker_ ? tracker_->scopeAs<PosPinPolicyScope>() : nullptr;
    return scope ? scope->length() : PosPinPolicyScope::kDefaultLength;
}

bool PosPinPolicyAttached::ready() const {
    const auto* scope = tracker_ ? tracker_->scopeAs<PosPinPolicyScope>() : nullptr;
    if (!scope || !scope->ready().isValid() || scope->ready().isNull()) return true;
    return scope->ready().toBool();
}

}  // namespace norvek::ds
