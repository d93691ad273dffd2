#pragma once

#include "shared/toolkit/scope.h"

namespace norvek::ds {

class PosWorkspacePageInsetScopeAttached;

// The left inset of routed pages: the workspace sets 92 while its sidebar is docked beside
// the pages and 0 otherwise. PosWorkspacePageInset reads it.
class PosWorkspacePageInsetScope : public norvek::toolkit::Scope {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(norvek::ds::PosWorkspacePageInsetScopeAttached)
    Q_PROPERTY(double inset READ inset WRITE setInset NOTIFY scopeDataChanged)
public:
    static constexpr double kDockedSidebarInset = 92;

    explicit PosWorkspacePageInsetScope(QQuickItem* parent = nullptr) : Scope(parent) {}

    double inset() const { return inset_; }
    void setInset(double inset);

    // The inset of the nearest scope above `item`; 0 when there is none.
    static double of(const QQuickItem* item);
    static PosWorkspacePageInsetScopeAttached* qmlAttachedProperties(QObject* object);

private:
    double inset_ = 0;
};

// `PosWorkspacePageInsetScope.inset` on any item.
class PosWorkspacePageInsetScopeAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double inset READ inset NOTIFY changed)
public:
    explicit PosWorkspacePageInsetScopeAttached(QObject* attachee);
    double inset() const { return PosWorkspacePageInsetScope::of(item_); }

signals:
    void changed();

private:
    QPointer<QQuickItem> item_;
};

}  // namespace norvek::ds
