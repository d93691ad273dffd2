#pragma once

#include "shared/toolkit/scope.h"

namespace norvek::ds {

class PosEditorRailScopeAttached;

// Marks an editor page's rail: form sections inside it use a smaller title.
class PosEditorRailScope : public norvek::toolkit::Scope {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(norvek::ds::PosEditorRailScopeAttached)
public:
    explicit PosEditorRailScope(QQuickItem* parent = nullptr) : Scope(parent) {}

    static bool of(const QQuickItem* item) { return norvek::toolkit::underScope<PosEditorRailScope>(item); }
    static PosEditorRailScopeAttached* qmlAttachedProperties(QObject* object);
};

// On any item: `PosEditorRailScope.inRail`.
class PosEditorRailScopeAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool inRail READ inRail NOTIFY changed)
public:
    explicit PosEditorRailScopeAttached(QObject* attachee);

    bool inRail() const { return PosEditorRailScope::of(item_); }

signals:
    void changed();

private:
    QPointer<QQuickItem> item_;
};

}  // namespace norvek::ds
