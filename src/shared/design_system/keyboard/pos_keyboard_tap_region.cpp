#include "shared/design_system/keyboard/pos_keyboard_tap_region.h"

#include <QList>

namespace norvek::ds {

namespace {

QList<PosKeyboardTapRegion*>& regions() {
    static QList<PosKeyboardTapRegion*> all;
    return all;
}

}  // namespace

PosKeyboardTapRegion::PosKeyboardTapRegion(QQuickItem* parent) : QQuickItem(parent) { regions().append(this); }

PosKeyboardTapRegion::~PosKeyboardTapRegion() { regions().removeAll(this); }

void PosKeyboardTapRegion::setGroupId(QObject* groupId) {
    if (groupId_ == groupId) return;
    groupId_ = groupId;
    emit groupIdChanged();
}

QObject* PosKeyboardTapRegion::groupOf(const QQuickItem* item) {
    for (auto* it = item; it; it = it->parentItem()) {
        if (auto* region = qobject_cast<const PosKeyboardTapRegion*>(it)) return region->groupId();
    }
    return nullptr;
}

bool PosKeyboardTapRegion::groupContains(const QObject* group, const QQuickWindow* window, QPointF scenePoint) {
    if (!group || !window) return false;
    for (const auto* region : regions()) {
        if (region->groupId_ != group || region->window() != window) continue;
        if (!region->isVisible() || !region->isEnabled()) continue;
        if (region->contains(region->mapFromScene(scenePoint))) return true;
    }
    return false;
}

}  // namespace norvek::ds
