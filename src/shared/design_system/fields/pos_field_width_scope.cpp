#include "shared/design_system/fields/pos_field_width_scope.h"

#include <limits>

namespace norvek::ds {

using norvek::toolkit::ScopeTracker;

void PosFieldWidthScope::setFieldWidth(PosFieldWidth width) {
    if (width == width_) return;
    width_ = width;
    emit scopeDataChanged();
}

void PosFieldWidthScope::setFieldWidthName(const QString& name) {
    if (auto width = fieldWidthNamed(name)) {
        setFieldWidth(*width);
    } else {
        qWarning("PosFieldWidthScope: unknown field width %s", qPrintable(name));
    }
}

std::optional<PosFieldWidth> PosFieldWidthScope::maybeOf(const QQuickItem* item) {
    auto* scope = norvek::toolkit::nearestScope<PosFieldWidthScope>(item);
    if (!scope) return std::nullopt;
    return scope->fieldWidth();
}

std::optional<double> PosFieldWidthScope::capFor(const QQuickItem* item, std::optional<PosFieldWidth> own) {
    const auto width = own ? own : maybeOf(item);
    return width ? widthCapOf(*width) : std::nullopt;
}

PosFieldWidthScopeAttached* PosFieldWidthScope::qmlAttachedProperties(QObject* object) {
    return new PosFieldWidthScopeAttached(object);
}

PosFieldWidthScopeAttached::PosFieldWidthScopeAttached(QObject* attachee)
    : QObject(attachee), item_(norvek::toolkit::attacheeItem(attachee)) {
    if (!item_) return;
    connect(ScopeTracker::of<PosFieldWidthScope>(item_, this), &ScopeTracker::changed, this,
            &PosFieldWidthScopeAttached::changed);
}

QString PosFieldWidthScopeAttached::fieldWidth() const {
    const auto width = PosFieldWidthScope::maybeOf(item_);
    return width ? nameOf(*width) : QString();
}

double PosFieldWidthScopeAttached::capFor(const QString& ownClass) const {
    const auto cap = PosFieldWidthScope::capFor(item_, fieldWidthNamed(ownClass));
    return cap.value_or(std::numeric_limits<double>::infinity());
}

}  // namespace norvek::ds
