#pragma once

#include "shared/toolkit/scope.h"

namespace norvek::ds {

class PosDialogDismissScopeAttached;

// Tells the dialog close buttons below whether the dialog may be dismissed now.
class PosDialogDismissScope : public norvek::toolkit::Scope {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(norvek::ds::PosDialogDismissScopeAttached)
    Q_PROPERTY(bool allowed READ allowed WRITE setAllowed NOTIFY scopeDataChanged)
public:
    explicit PosDialogDismissScope(QQuickItem* parent = nullptr);

    bool allowed() const { return allowed_; }
    void setAllowed(bool allowed);

    // The flag of the nearest scope above `item`; true when there is none.
    static bool allowedOf(const QQuickItem* item);
    static PosDialogDismissScopeAttached* qmlAttachedProperties(QObject* object);

private:
    bool allowed_ = true;
};

// `PosDialogDismissScope.allowed` on any item.
class PosDialogDismissScopeAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool allowed READ allowed NOTIFY changed)
public:
    explicit PosDialogDismissScopeAttached(QObject* attachee);
    bool allowed() const { return PosDialogDismissScope::allowedOf(item_); }

signals:
    void changed();

private:
    QPointer<QQuickItem> item_;
};

}  // namespace norvek::ds
