#pragma once

#include <QColor>
#include <QLineF>
#include <QList>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// The connector lines of one tree row: guides of open ancestor branches, the elbow into the
// row and the stem down to its children.
class PosHierarchyLines : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(int depth READ depth WRITE setDepth NOTIFY changed)
    Q_PROPERTY(QList<bool> guides READ guides WRITE setGuides NOTIFY changed)
    Q_PROPERTY(bool isLast READ isLast WRITE setIsLast NOTIFY changed)
    Q_PROPERTY(bool hasChildren READ hasChildren WRITE setHasChildren NOTIFY changed)

public:
    static constexpr qreal kIndent = 34;
    static constexpr qreal kLineOffset = 17;
    static constexpr qreal kElbowGap = 8;
    static constexpr qreal kStemGap = 8;

    explicit PosHierarchyLines(QQuickItem* parent = nullptr);

    // The lines of a row `height` tall.
    static QList<QLineF> segments(int depth, const QList<bool>& guides, bool isLast, bool hasChildren, qreal height);

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    int depth() const { return depth_; }
    void setDepth(int depth);
    QList<bool> guides() const { return guides_; }
    void setGuides(const QList<bool>& guides);
    bool isLast() const { return isLast_; }
    void setIsLast(bool isLast);
    bool hasChildren() const { return hasChildren_; }
    void setHasChildren(bool hasChildren);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    void touched();

    QColor color_;
    int depth_ = 0;
    QList<bool> guides_;
    bool isLast_ = false;
    bool hasChildren_ = false;
};

}  // namespace norvek::ds
