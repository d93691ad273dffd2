#pragma once

#include "shared/toolkit/scope.h"

namespace norvek::toolkit {

// Tells the items below it that their screen is this item's own size: breakpoints below a
// scaled canvas or a narrowed page test the space the subtree really has.
// `pixelScale` is the factor by which the subtree is painted larger or smaller than laid out.
class MetricsScope : public norvek::toolkit::Scope {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal pixelScale READ pixelScale WRITE setPixelScale NOTIFY scopeDataChanged)
public:
    explicit MetricsScope(QQuickItem* parent = nullptr);

    qreal pixelScale() const { return pixelScale_; }
    void setPixelScale(qreal scale);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    qreal pixelScale_ = 1.0;
};

// Attached as `LayoutMetrics` to any item: the screen size its breakpoints compare with (the
// nearest MetricsScope's size, else the window's), and the device pixel ratio it is painted at.
class LayoutMetricsAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal screenWidth READ screenWidth NOTIFY changed)
    Q_PROPERTY(qreal screenHeight READ screenHeight NOTIFY changed)
    Q_PROPERTY(qreal devicePixelRatio READ devicePixelRatio NOTIFY changed)
public:
    explicit LayoutMetricsAttached(QObject* attachee);

    qreal screenWidth() const;
    qreal screenHeight() const;
    qreal devicePixelRatio() const;

signals:
    void changed();

private:
    void follow();

    QPointer<QQuickItem> item_;
    ScopeTracker* tracker_ = nullptr;
    QList<QMetaObject::Connection> windowConnections_;
};

class LayoutMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("LayoutMetrics is an attached property")
    QML_ATTACHED(norvek::toolkit::LayoutMetricsAttached)
public:
    using QObject::QObject;
    static LayoutMetricsAttached* qmlAttachedProperties(QObject* object) { return new LayoutMetricsAttached(object); }

    // The same values for C++ callers.
    static QSizeF screenSizeOf(const QQuickItem* item);
    static qreal devicePixelRatioOf(const QQuickItem* item);
};

}  // namespace norvek::toolkit
