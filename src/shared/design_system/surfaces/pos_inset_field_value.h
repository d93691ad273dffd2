#pragma once

#include "shared/toolkit/scope.h"

namespace norvek::ds {

// Placed by an inset field row around its field: single-line fields inside align their
// value to the end, so values in a form of field rows line up at the card's right edge.
// It carries nothing that changes, so dependants never rebuild because of it.
class PosInsetFieldValueAttached;

class PosInsetFieldValue : public norvek::toolkit::Scope {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(norvek::ds::PosInsetFieldValueAttached)
public:
    explicit PosInsetFieldValue(QQuickItem* parent = nullptr) : Scope(parent) {}

    static bool valueAlignsEnd(const QQuickItem* item) { return toolkit::underScope<PosInsetFieldValue>(item); }
    static PosInsetFieldValueAttached* qmlAttachedProperties(QObject* object);
};

// `PosInsetFieldValue.alignsEnd` on any item.
class PosInsetFieldValueAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool alignsEnd READ alignsEnd NOTIFY changed)
public:
    explicit PosInsetFieldValueAttached(QObject* attachee);
    bool alignsEnd() const { return PosInsetFieldValue::valueAlignsEnd(item_); }

signals:
    void changed();

private:
    QPointer<QQuickItem> item_;
};

}  // namespace norvek::ds
