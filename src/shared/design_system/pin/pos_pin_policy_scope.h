#pragma once

#include "shared/toolkit/scope.h"

#include <QVariant>

namespace norvek::ds {

// Carries the location's employee PIN length, and whether the policy has loaded, to every
// PIN entry below it.
class PosPinPolicyScope : public norvek::toolkit::Scope {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int length READ length WRITE setLength NOTIFY scopeDataChanged)
    // Undefined when the scope holds no flag, which counts as ready.
    Q_PROPERTY(QVariant ready READ ready WRITE setReady NOTIFY scopeDataChanged)
public:
    static constexpr int kDefaultLength = 4;

    explicit PosPinPolicyScope(QQuickItem* parent = nullptr) : Scope(parent) {}

    int length() const { return length_; }
    void setLength(int length);
    QVariant ready() const { return ready_; }
    void setReady(const QVariant& ready);

    static int lengthOf(const QQuickItem* item);
    static bool readyOf(const QQuickItem* item);

private:
    int length_ = kDefaultLength;
    QVariant ready_;
};

// Attached as `PosPinPolicy` to any item: the nearest policy's length (4 without one) and
// ready flag (true without one), followed as the scope changes.
class PosPinPolicyAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int length READ length NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
public:
    explicit PosPinPolicyAttached(QObject* attachee);

    int length() const;
    bool ready() const;

signals:
    void changed();

private:
    QPointer<QQuickItem> item_;
    toolkit::ScopeTracker* tracker_ = nullptr;
};

class PosPinPolicy : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PosPinPolicy is an attached property")
    QML_ATTACHED(norvek::ds::PosPinPolicyAttached)
public:
    using QObject::QObject;
    static PosPinPolicyAttached* qmlAttachedProperties(QObject* object) { return new PosPinPolicyAttached(object); }
};

}  // namespace norvek::ds
