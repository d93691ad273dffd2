#pragma once

#include "shared/design_system/pos_palette.h"

#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

enum class PosValueDirection { up, down, flat };

// Where the series of an area chart lands on a canvas: the points and the area's baseline.
struct PosAreaChartGeometry {
    QList<QPointF> points;
    double baseline = 0;
    bool drawn = false;  // false when the canvas is too small to plot anything
};

// The drawing of the small trend chart: three grid lines, a smooth line over a fading area
// and a marker on the latest point. It repaints only when the palette, `includeZero` or the
// values change.
class PosAreaChartPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<double> values READ values WRITE setValues NOTIFY valuesChanged)
    Q_PROPERTY(bool includeZero READ includeZero WRITE setIncludeZero NOTIFY includeZeroChanged)
    Q_PROPERTY(norvek::ds::PosPalette palette READ palette WRITE setPalette NOTIFY paletteChanged)
    Q_PROPERTY(int repaints READ repaints NOTIFY repaintsChanged)

public:
    static constexpr double kTop = 12;
    static constexpr double kBottom = 6;
    static constexpr double kInset = 6;
    static constexpr double kLineWidth = 3;
    static constexpr double kMarkerRadius = 6;
    static constexpr double kAreaAlpha = 0.26;
    static constexpr double kLabelSlot = 64;

    explicit PosAreaChartPainter(QQuickItem* parent = nullptr);

    static PosAreaChartGeometry geometry(const QList<double>& values, QSizeF canvas, bool includeZero);
    // The positions of the labels shown under a chart of `width`, for `count` labels.
    static QList<int> labelPositions(int count, double width);
    static QColor accent(bool dark) { return dark ? QColor(0xFF1D4ED8) : QColor(0xFF1E40AF); }

    QList<double> values() const { return values_; }
    void setValues(const QList<double>& values);
    bool includeZero() const { return includeZero_; }
    void setIncludeZero(bool include);
    PosPalette palette() const { return palette_; }
    void setPalette(const PosPalette& palette);
    // How often a repaint was asked for since creation.
    int repaints() const { return repaints_; }

    void paint(QPainter* painter) override;

signals:
    void valuesChanged();
    void includeZeroChanged();
    void paletteChanged();
    void repaintsChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void repaint();

    QList<double> values_;
    bool includeZero_ = false;
    PosPalette palette_;
    int repaints_ = 0;
};

// Label positions for QML.
class PosAreaChartLabels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE static QList<int> positions(int count, double width) {
        return PosAreaChartPainter::labelPositions(count, width);
    }
    // A single label is centred; otherwise the first is left, the last right, the rest centred.
    Q_INVOKABLE static int alignment(int index, int shown);
};

}  // namespace norvek::ds
