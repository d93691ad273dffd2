#pragma once

#include "shared/toolkit/scope.h"

#include <QColor>

namespace norvek::ds {

class PosModalScopeAttached;

// Marks a modal: full-page backgrounds below it become transparent.
class PosModalScope : public norvek::toolkit::Scope {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(norvek::ds::PosModalScopeAttached)
public:
    explicit PosModalScope(QQuickItem* parent = nullptr) : Scope(parent) {}

    static bool isModal(const QQuickItem* item) { return norvek::toolkit::underScope<PosModalScope>(item); }
    // The page canvas: transparent inside a PosModalScope or a PosModalBody, else the
    // palette's groupedCanvas.
    static QColor canvas(const QQuickItem* item);
    static PosModalScopeAttached* qmlAttachedProperties(QObject* object);
};

// On any item: `PosModalScope.isModal` and `PosModalScope.canvas`.
class PosModalScopeAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isModal READ isModal NOTIFY changed)
    Q_PROPERTY(QColor canvas READ canvas NOTIFY changed)
public:
    explicit PosModalScopeAttached(QObject* attachee);

    bool isModal() const { return PosModalScope::isModal(item_); }
    QColor canvas() const { return PosModalScope::canvas(item_); }

signals:
    void changed();

private:
    QPointer<QQuickItem> item_;
};

}  // namespace norvek::ds
