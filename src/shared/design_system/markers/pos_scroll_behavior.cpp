#include "shared/design_system/markers/pos_scroll_behavior.h"

#include <QSysInfo>

namespace norvek::ds {

using norvek::toolkit::ScopeTracker;

namespace {

bool isWithin(const QQuickItem* item, const QQuickItem* root) {
    for (const QQuickItem* it = item; it; it = it->parentItem()) {
        if (it == root) return true;
    }
    return false;
}

}  // namespace

PosScrollBehavior::PosScrollBehavior(QQuickItem* parent) : Scope(parent), platform_(runningPlatform()) {}

void PosScrollBehavior::setPlatform(const QString& platform) {
    if (platform == platform_) return;
    platform_ = platform;
    emit scopeDataChanged();
}

void PosScrollBehavior::setAutomaticScrollbars(bool on) {
    if (on == automatic_) return;
    automatic_ = on;
    emit scopeDataChanged();
}

void PosScrollBehavior::setRestoredBelow(QQuickItem* item) {
    if (item == restoredBelow_) return;
    restoredBelow_ = item;
    emit scopeDataChanged();
}

QString PosScrollBehavior::runningPlatform() {
    const QString os = QSysInfo::productType();
    if (os == QLatin1String("windows")) return QStringLiteral("windows");
    if (os == QLatin1String("macos") || os == QLatin1String("osx")) return QStringLiteral("macos");
    if (os == QLatin1String("android")) return QStringLiteral("android");
    if (os == QLatin1String("ios")) return QStringLiteral("ios");
    return QStringLiteral("linux");
}

bool PosScrollBehavior::decidesScrollbar(bool vertical, const QString& platform) {
    if (!vertical) return false;
    return platform == QLatin1String("linux") || platform == QLatin1String("macos") ||
           platform == QLatin1String("windows");
}

PosScrollBehavior* PosScrollBehavior::behaviorAt(const QQuickItem* item) {
    const QQuickItem* from = item;
    while (auto* scope = norvek::toolkit::nearestScope<PosScrollBehavior>(from)) {
        // Below `restoredBelow` the behaviour above this one holds again.
        if (scope->restoredBelow_ && isWithin(item, scope->restoredBelow_)) {
            from = scope;
            continue;
        }
        return scope;
    }
    return nullptr;
}

bool PosScrollBehavior::scrollbarFor(const QQuickItem* item, bool vertical) {
    const PosScrollBehavior* behavior = behaviorAt(item);
    return behavior && behavior->automatic_ && decidesScrollbar(vertical, behavior->platform_);
}

PosScrollBehaviorAttached* PosScrollBehavior::qmlAttachedProperties(QObject* object) {
    return new PosScrollBehaviorAttached(object);
}

PosScrollBehaviorAttached::PosScrollBehaviorAttached(QObject* attachee)
    : QObject(attachee), item_(norvek::toolkit::attacheeItem(attachee)) {
    if (!item_) return;
    // Any behaviour on the way up may decide; follow the nearest and the ones above it.
    auto* tracker = new ScopeTracker(
        item_, [](const QQuickItem* item) -> QQuickItem* { return PosScrollBehavior::behaviorAt(item); }, this);
    connect(tracker, &ScopeTracker::changed, this, [this] {
        rewatch();
        emit changed();
    });
    rewatch();
}

void PosScrollBehaviorAttached::rewatch() {
    for (const auto& c : watched_) disconnect(c);
    watched_.clear();
    for (auto* scope = norvek::toolkit::nearestScope<PosScrollBehavior>(item_.data()); scope;
         scope = norvek::toolkit::nearestScope<PosScrollBehavior>(scope)) {
        watched_.append(
            connect(scope, &PosScrollBehavior::scopeDataChanged, this, &PosScrollBehaviorAttached::changed));
    }
}

}  // namespace norvek::ds
