#pragma once

#include "shared/toolkit/scope.h"

namespace norvek::ds {

class PosScrollBehaviorAttached;

// The application's scroll behaviour, installed once at the root. It differs from the
// platform default only in its scrollbar decision: vertical views get a scrollbar on
// desktop platforms. A scroll view that draws its own scrollbar installs one with
// `automaticScrollbars` off around itself and names the item below which the outer
// behaviour holds again (`restoredBelow`, its content).
class PosScrollBehavior : public norvek::toolkit::Scope {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(norvek::ds::PosScrollBehaviorAttached)
    Q_PROPERTY(QString platform READ platform WRITE setPlatform NOTIFY scopeDataChanged)
    Q_PROPERTY(bool automaticScrollbars READ automaticScrollbars WRITE setAutomaticScrollbars NOTIFY scopeDataChanged)
    Q_PROPERTY(QQuickItem* restoredBelow READ restoredBelow WRITE setRestoredBelow NOTIFY scopeDataChanged)
public:
    explicit PosScrollBehavior(QQuickItem* parent = nullptr);

    // "linux", "macos", "windows", "android", "fuchsia" or "ios"; the running one by default.
    QString platform() const { return platform_; }
    void setPlatform(const QString& platform);
    bool automaticScrollbars() const { return automatic_; }
    void setAutomaticScrollbars(bool on);
    QQuickItem* restoredBelow() const { return restoredBelow_; }
    void setRestoredBelow(QQuickItem* item);

    static QString runningPlatform();
    // Vertical views on Linux, macOS and Windows get a scrollbar; horizontal views and the
    // mobile platforms none.
    static bool decidesScrollbar(bool vertical, const QString& platform);
    // Whether a view scrolling along that axis at `item` gets the automatic scrollbar:
    // false outside any installed behaviour (the platform default adds none).
    static bool scrollbarFor(const QQuickItem* item, bool vertical);
    // The behaviour in force at `item`, or null.
    static PosScrollBehavior* behaviorAt(const QQuickItem* item);

    static PosScrollBehaviorAttached* qmlAttachedProperties(QObject* object);

private:
    QString platform_;
    bool automatic_ = true;
    QPointer<QQuickItem> restoredBelow_;
};

// `PosScrollBehavior.verticalScrollbar` and `.horizontalScrollbar` on any item: whether a
// view there gets the automatic scrollbar along that axis.
class PosScrollBehaviorAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool verticalScrollbar READ verticalScrollbar NOTIFY changed)
    Q_PROPERTY(bool horizontalScrollbar READ horizontalScrollbar NOTIFY changed)
public:
    explicit PosScrollBehaviorAttached(QObject* attachee);
    bool verticalScrollbar() const { return PosScrollBehavior::scrollbarFor(item_, true); }
    bool horizontalScrollbar() const { return PosScrollBehavior::scrollbarFor(item_, false); }

signals:
    void changed();

private:
    void rewatch();

    QPointer<QQuickItem> item_;
    QList<QMetaObject::Connection> watched_;
};

}  // namespace norvek::ds
