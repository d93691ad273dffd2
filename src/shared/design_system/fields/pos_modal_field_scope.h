#pragma once

#include "shared/design_system/fields/pos_field_decoration.h"
#include "shared/toolkit/scope.h"

namespace norvek::ds {

class PosModalFieldScopeAttached;

// Marks fields that sit in a modal card and gives them the modal decoration: filled with
// groupedFill, no outline until focused (borderStrong), a danger outline on error, radius
// 12. The palette is the one where the scope itself stands.
class PosModalFieldScope : public norvek::toolkit::Scope {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(norvek::ds::PosModalFieldScopeAttached)
public:
    explicit PosModalFieldScope(QQuickItem* parent = nullptr) : Scope(parent) {}

    static bool of(const QQuickItem* item) { return norvek::toolkit::underScope<PosModalFieldScope>(item); }
    // The decoration a field at `item` draws: the modal one under a scope, else the theme's,
    // with the measures of the screen class the item sees.
    static PosFieldDecoration decorationOf(const QQuickItem* item);
    static PosModalFieldScopeAttached* qmlAttachedProperties(QObject* object);
};

// On any item: `PosModalFieldScope.active` and `PosModalFieldScope.decoration`.
class PosModalFieldScopeAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(norvek::ds::PosFieldDecoration decoration READ decoration NOTIFY changed)
public:
    explicit PosModalFieldScopeAttached(QObject* attachee);

    bool active() const { return PosModalFieldScope::of(item_); }
    PosFieldDecoration decoration() const { return PosModalFieldScope::decorationOf(item_); }

signals:
    void changed();

private:
    QPointer<QQuickItem> item_;
};

}  // namespace norvek::ds
