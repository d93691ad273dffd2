#pragma once

#include "shared/toolkit/scope.h"

namespace norvek::ds {

class PosEditorTabsScopeAttached;

// Marks an editor page's tab area: tab selectors inside it take the segmented look.
class PosEditorTabsScope : public norvek::toolkit::Scope {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(norvek::ds::PosEditorTabsScopeAttached)
public:
    explicit PosEditorTabsScope(QQuickItem* parent = nullptr) : Scope(parent) {}

    static bool isEditor(const QQuickItem* item) { return norvek::toolkit::underScope<PosEditorTabsScope>(item); }
    static PosEditorTabsScopeAttached* qmlAttachedProperties(QObject* object);
};

// On any item: `PosEditorTabsScope.isEditor`.
class PosEditorTabsScopeAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isEditor READ isEditor NOTIFY changed)
public:
    explicit PosEditorTabsScopeAttached(QObject* attachee);

    bool isEditor() const { return PosEditorTabsScope::isEditor(item_); }

signals:
    void changed();

private:
    QPointer<QQuickItem> item_;
};

}  // namespace norvek::ds
