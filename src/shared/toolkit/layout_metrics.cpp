#include "shared/toolkit/layout_metrics.h"

#include <QQuickWindow>

namespace norvek::toolkit {

MetricsScope::MetricsScope(QQuickItem* parent) : Scope(parent) {}

void MetricsScope::setPixelScale(qreal scale) {
    if (qFuzzyCompare(scale, pixelScale_)) return;
    pixelScale_ = scale;
    emit scopeDataChanged();
}

void MetricsScope::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    Scope::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) emit scopeDataChanged();
}

QSizeF LayoutMetrics::screenSizeOf(const QQuickItem* item) {
    if (auto* scope = nearestScope<MetricsScope>(item)) return scope->size();
    if (item && item->window()) return item->window()->size();
    return {};
}

qreal LayoutMetrics::devicePixelRatioOf(const QQuickItem* item) {
    qreal ratio = item && item->window() ? item->window()->effectiveDevicePixelRatio() : 1.0;
    for (auto* scope = nearestScope<MetricsScope>(item); scope; scope = nearestScope<MetricsScope>(scope)) {
        ratio *= scope->pixelScale();
    }
    return ratio;
}

LayoutMetricsAttached::LayoutMetricsAttached(QObject* attachee) : QObject(attachee), item_(attacheeItem(attachee)) {
    if (!item_) return;
    tracker_ = ScopeTracker::of<MetricsScope>(item_, this);
    connect(tracker_, &ScopeTracker::changed, this, &LayoutMetricsAttached::follow);
    connect(item_, &QQuickItem::windowChanged, this, &LayoutMetricsAttached::follow);
    follow();
}

void LayoutMetricsAttached::follow() {
    for (const auto& c : windowConnections_) disconnect(c);
    windowConnections_.clear();
    // Without a scope the window itself is the screen.
    if (item_ && item_->window() && !tracker_->scope()) {
        auto* window = item_->window();
        windowConnections_ << connect(window, &QWindow::widthChanged, this, &LayoutMetricsAttached::changed);
        windowConnections_ << connect(window, &QWindow::heightChanged, this, &LayoutMetricsAttached::changed);
    }
    emit changed();
}

qreal LayoutMetricsAttached::screenWidth() const { return LayoutMetrics::screenSizeOf(item_).width(); }
qreal LayoutMetricsAttached::screenHeight() const { return LayoutMetrics::screenSizeOf(item_).height(); }
qreal LayoutMetricsAttached::devicePixelRatio() const { return LayoutMetrics::devicePixelRatioOf(item_); }

}  // namespace norvek::toolkit
