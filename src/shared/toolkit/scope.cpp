#include "shared/toolkit/scope.h"

namespace norvek::toolkit {

Scope::Scope(QQuickItem* parent) : QQuickItem(parent) {}

ScopeTracker::ScopeTracker(QQuickItem* origin, Finder finder, QObject* parent)
    : QObject(parent), origin_(origin), finder_(std::move(finder)) {
    rewatch();
}

void ScopeTracker::rewatch() {
    for (const auto& c : connections_) disconnect(c);
    connections_.clear();
    // Re-parenting anywhere on the chain can change the nearest scope.
    for (QQuickItem* item = origin_; item; item = item->parentItem()) {
        connections_ << connect(item, &QQuickItem::parentChanged, this, &ScopeTracker::rewatch);
    }
    QQuickItem* found = origin_ ? finder_(origin_) : nullptr;
    if (auto* scope = qobject_cast<Scope*>(found)) {
        connections_ << connect(scope, &Scope::scopeDataChanged, this, &ScopeTracker::changed);
    }
    if (found != scope_.data()) {
        scope_ = found;
        emit changed();
    }
}

}  // namespace norvek::toolkit
