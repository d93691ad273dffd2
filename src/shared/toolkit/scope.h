#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace norvek::toolkit {

// An item that carries something down to every item below it. Descendants find the nearest
// one of a type by walking their item parents, and follow it through ScopeTracker.
class Scope : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit Scope(QQuickItem* parent = nullptr);

signals:
    // What the scope carries changed; dependants re-read it.
    void scopeDataChanged();
};

// The nearest ancestor of `item` (the item itself excluded) that is a T, or null.
template <class T>
T* nearestScope(const QQuickItem* item) {
    for (QQuickItem* p = item ? item->parentItem() : nullptr; p; p = p->parentItem()) {
        if (auto* found = qobject_cast<T*>(p)) return found;
    }
    return nullptr;
}

// True when some ancestor of `item` is a T.
template <class T>
bool underScope(const QQuickItem* item) {
    return nearestScope<T>(item) != nullptr;
}

// Follows the nearest enclosing scope of one kind for an item: re-resolves it whenever the
// item or any of its ancestors is re-parented, and reports `changed` when another scope
// becomes the nearest or the nearest one's data changes.
class ScopeTracker : public QObject {
    Q_OBJECT
public:
    using Finder = std::function<QQuickItem*(const QQuickItem*)>;

    ScopeTracker(QQuickItem* origin, Finder finder, QObject* parent = nullptr);

    template <class T>
    static ScopeTracker* of(QQuickItem* origin, QObject* parent) {
        return new ScopeTracker(
            origin, [](const QQuickItem* item) -> QQuickItem* { return nearestScope<T>(item); }, parent);
    }

    QQuickItem* origin() const { return origin_; }
    QQuickItem* scope() const { return scope_; }
    template <class T>
    T* scopeAs() const {
        return qobject_cast<T*>(scope_.data());
    }

signals:
    void changed();

private:
    void rewatch();

    QPointer<QQuickItem> origin_;
    Finder finder_;
    QPointer<QQuickItem> scope_;
    QList<QMetaObject::Connection> connections_;
};

// The item an attached object was created for, or null when it is attached to a non-item.
inline QQuickItem* attacheeItem(QObject* attachee) { return qobject_cast<QQuickItem*>(attachee); }

}  // namespace norvek::toolkit
