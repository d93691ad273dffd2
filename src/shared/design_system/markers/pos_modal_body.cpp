#include "shared/design_system/markers/pos_modal_body.h"

namespace norvek::ds {

using norvek::toolkit::ScopeTracker;

PosModalBody::PosModalBody(QQuickItem* parent) : Scope(parent) {}

void PosModalBody::setInsets(const QMarginsF& insets) {
    if (insets == insets_) return;
    insets_ = insets;
    polish();
    emit scopeDataChanged();
}

void PosModalBody::setPadding(double all) { setInsets({all, all, all, all}); }
void PosModalBody::setLeftPadding(double v) { setInsets({v, insets_.top(), insets_.right(), insets_.bottom()}); }
void PosModalBody::setTopPadding(double v) { setInsets({insets_.left(), v, insets_.right(), insets_.bottom()}); }
void PosModalBody::setRightPadding(double v) { setInsets({insets_.left(), insets_.top(), v, insets_.bottom()}); }
void PosModalBody::setBottomPadding(double v) { setInsets({insets_.left(), insets_.top(), insets_.right(), v}); }

QMarginsF PosModalBody::insetsOf(const QQuickItem* item) {
    auto* body = norvek::toolkit::nearestScope<PosModalBody>(item);
    return body ? body->insets() : QMarginsF();
}

void PosModalBody::itemChange(ItemChange change, const ItemChangeData& data) {
    Scope::itemChange(change, data);
    if (change == ItemChildAddedChange) {
        connect(data.item, &QQuickItem::implicitWidthChanged, this, [this] { polish(); });
        connect(data.item, &QQuickItem::implicitHeightChanged, this, [this] { polish(); });
        polish();
    }
}

void PosModalBody::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    Scope::geometryChange(newGeometry, oldGeometry);
    polish();
}

void PosModalBody::updatePolish() {
    const QRectF area = boundingRect().marginsRemoved(insets_);
    double implicitW = 0;
    double implicitH = 0;
    for (QQuickItem* child : childItems()) {
        child->setPosition(area.topLeft());
        child->setSize({std::max(0.0, area.width()), std::max(0.0, area.height())});
        implicitW = std::max(implicitW, child->implicitWidth());
        implicitH = std::max(implicitH, child->implicitHeight());
    }
    setImplicitSize(implicitW + insets_.left() + insets_.right(), implicitH + insets_.top() + insets_.bottom());
}

PosModalBodyAttached* PosModalBody::qmlAttachedProperties(QObject* object) { return new PosModalBodyAttached(object); }

PosModalBodyAttached::PosModalBodyAttached(QObject* attachee)
    : QObject(attachee), item_(norvek::toolkit::attacheeItem(attachee)) {
    if (!item_) return;
    connect(ScopeTracker::of<PosModalBody>(item_, this), &ScopeTracker::changed, this, &PosModalBodyAttached::changed);
}

}  // namespace norvek::ds
