#pragma once

#include "shared/toolkit/scope.h"

namespace norvek::ds {

class PosInsetGroupSurfaceAttached;

// Marks content that lies on a filled (white) surface: dialogs and pickers wrap their
// content in it so that inset groups and tables below take the grouped canvas colour.
class PosInsetGroupSurface : public norvek::toolkit::Scope {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(norvek::ds::PosInsetGroupSurfaceAttached)
public:
    explicit PosInsetGroupSurface(QQuickItem* parent = nullptr) : Scope(parent) {}

    static bool filledOf(const QQuickItem* item) { return norvek::toolkit::underScope<PosInsetGroupSurface>(item); }
    static PosInsetGroupSurfaceAttached* qmlAttachedProperties(QObject* object);
};

// `PosInsetGroupSurface.filled` on any item.
class PosInsetGroupSurfaceAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool filled READ filled NOTIFY changed)
public:
    explicit PosInsetGroupSurfaceAttached(QObject* attachee);
    bool filled() const { return PosInsetGroupSurface::filledOf(item_); }

signals:
    void changed();

private:
    QPointer<QQuickItem> item_;
};

}  // namespace norvek::ds
