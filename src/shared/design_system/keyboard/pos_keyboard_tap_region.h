#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// Marks an area as part of a tap-region group: a menu that closes on taps outside its group
// counts taps inside any area of its group as its own. Fields below the marker lend their
// group to the on-screen keyboard, so typing on it does not close their menu.
class PosKeyboardTapRegion : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* groupId READ groupId WRITE setGroupId NOTIFY groupIdChanged)
public:
    explicit PosKeyboardTapRegion(QQuickItem* parent = nullptr);
    ~PosKeyboardTapRegion() override;

    QObject* groupId() const { return groupId_; }
    void setGroupId(QObject* groupId);

    // The group of the nearest marker above `item` (the item itself included), or null.
    static QObject* groupOf(const QQuickItem* item);
    // Whether a shown, enabled area of `group` in `window` covers the scene point.
    static bool groupContains(const QObject* group, const QQuickWindow* window, QPointF scenePoint);

signals:
    void groupIdChanged();

private:
    QPointer<QObject> groupId_;
};

}  // namespace norvek::ds
