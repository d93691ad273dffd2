#pragma once

#include "shared/toolkit/scope.h"

namespace norvek::ds {

class PosModalBodyAttached;

// The padded body of a dialog. Lays each child item out inside the padding (do not anchor
// them) and tells everything below that it is in a modal body with these insets.
class PosModalBody : public norvek::toolkit::Scope {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(norvek::ds::PosModalBodyAttached)
    Q_PROPERTY(double padding WRITE setPadding READ topPadding NOTIFY scopeDataChanged)
    Q_PROPERTY(double leftPadding READ leftPadding WRITE setLeftPadding NOTIFY scopeDataChanged)
    Q_PROPERTY(double topPadding READ topPadding WRITE setTopPadding NOTIFY scopeDataChanged)
    Q_PROPERTY(double rightPadding READ rightPadding WRITE setRightPadding NOTIFY scopeDataChanged)
    Q_PROPERTY(double bottomPadding READ bottomPadding WRITE setBottomPadding NOTIFY scopeDataChanged)
public:
    explicit PosModalBody(QQuickItem* parent = nullptr);

    void setPadding(double all);
    double leftPadding() const { return insets_.left(); }
    double topPadding() const { return insets_.top(); }
    double rightPadding() const { return insets_.right(); }
    double bottomPadding() const { return insets_.bottom(); }
    void setLeftPadding(double v);
    void setTopPadding(double v);
    void setRightPadding(double v);
    void setBottomPadding(double v);
    QMarginsF insets() const { return insets_; }

    static bool isModal(const QQuickItem* item) { return norvek::toolkit::underScope<PosModalBody>(item); }
    // The padding of the nearest body above `item`, or zero insets.
    static QMarginsF insetsOf(const QQuickItem* item);
    static PosModalBodyAttached* qmlAttachedProperties(QObject* object);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    void setInsets(const QMarginsF& insets);

    QMarginsF insets_;
};

// On any item: `PosModalBody.isModal` and the insets of the nearest body.
class PosModalBodyAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isModal READ isModal NOTIFY changed)
    Q_PROPERTY(double leftInset READ leftInset NOTIFY changed)
    Q_PROPERTY(double topInset READ topInset NOTIFY changed)
    Q_PROPERTY(double rightInset READ rightInset NOTIFY changed)
    Q_PROPERTY(double bottomInset READ bottomInset NOTIFY changed)
public:
    explicit PosModalBodyAttached(QObject* attachee);

    bool isModal() const { return PosModalBody::isModal(item_); }
    double leftInset() const { return PosModalBody::insetsOf(item_).left(); }
    double topInset() const { return PosModalBody::insetsOf(item_).top(); }
    double rightInset() const { return PosModalBody::insetsOf(item_).right(); }
    double bottomInset() const { return PosModalBody::insetsOf(item_).bottom(); }

signals:
    void changed();

private:
    QPointer<QQuickItem> item_;
};

}  // namespace norvek::ds
