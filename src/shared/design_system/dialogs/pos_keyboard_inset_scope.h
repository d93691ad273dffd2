#pragma once

#include "shared/toolkit/scope.h"

namespace norvek::ds {

// Tells every item below it how much of the bottom of the host area the on-screen keyboard
// covers (16 + its height while shown, else 0). Set by the keyboard host.
class PosKeyboardInsetScope : public norvek::toolkit::Scope {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double coveredHeight READ coveredHeight WRITE setCoveredHeight NOTIFY scopeDataChanged)
public:
    explicit PosKeyboardInsetScope(QQuickItem* parent = nullptr) : Scope(parent) {}

    double coveredHeight() const { return height_; }
    void setCoveredHeight(double height);

    // The height of the nearest scope above `item`; 0 without one.
    static double heightOf(const QQuickItem* item);

private:
    double height_ = 0;
};

// Attached as `PosKeyboardInset` to any item: the covered height of the nearest scope, and
// the bottom inset a dialog keeps clear of (the larger of it and the platform keyboard's).
class PosKeyboardInsetAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double coveredHeight READ coveredHeight NOTIFY changed)
    Q_PROPERTY(double dialogBottomInset READ dialogBottomInset NOTIFY changed)
public:
    explicit PosKeyboardInsetAttached(QObject* attachee);

    double coveredHeight() const;
    double dialogBottomInset() const;

signals:
    void changed();

private:
    QPointer<QQuickItem> item_;
    toolkit::ScopeTracker* tracker_ = nullptr;
};

class PosKeyboardInset : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PosKeyboardInset is an attached property")
    QML_ATTACHED(norvek::ds::PosKeyboardInsetAttached)
public:
    using QObject::QObject;
    static PosKeyboardInsetAttached* qmlAttachedProperties(QObject* object) {
        return new PosKeyboardInsetAttached(object);
    }
};

}  // namespace norvek::ds
