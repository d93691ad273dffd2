#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// Lets a table inside a dialog body run to the body's full width: its child items grow into
// the body's left and right insets, so taps in the body's side strips level with the table
// reach it. A region that does not span the body's content width, sits in another region or
// stands outside any dialog body does not bleed. With a divider colour it draws a hairline
// under the child while more content follows in its column.
class PosModalTableRegion : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor dividerColor READ dividerColor WRITE setDividerColor NOTIFY dividerColorChanged)
    Q_PROPERTY(double bleedLeft READ bleedLeft NOTIFY bleedChanged)
    Q_PROPERTY(double bleedRight READ bleedRight NOTIFY bleedChanged)
    Q_PROPERTY(bool dividerShown READ dividerShown NOTIFY dividerShownChanged)
public:
    explicit PosModalTableRegion(QQuickItem* parent = nullptr);

    QColor dividerColor() const { return dividerColor_; }
    void setDividerColor(const QColor& color);
    double bleedLeft() const { return bleed_.left(); }
    double bleedRight() const { return bleed_.right(); }
    bool dividerShown() const { return dividerShown_; }

    // The insets this region grows its child by, given its current width.
    QMarginsF bleedInsets() const;
    // Whether something visible follows the region in its column.
    bool hasFollowingContent() const;
    bool contains(const QPointF& point) const override;

signals:
    void dividerColorChanged();
    void bleedChanged();
    void dividerShownChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    void rewatch();

    QColor dividerColor_;
    QMarginsF bleed_;
    bool dividerShown_ = false;
    QQuickItem* divider_ = nullptr;
    QList<QMetaObject::Connection> watched_;
};

}  // namespace norvek::ds
