#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// The state of a control that selects every visible row, from the visible and selected ids.
class PosTableSelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // false when no visible id is selected (also for no visible ids), true when all are,
    // none (a null value: mixed) otherwise.
    Q_INVOKABLE static QVariant value(const QStringList& visible, const QStringList& selected);
    // A new selection: the visible ids removed when all were selected, else added.
    Q_INVOKABLE static QStringList toggleRows(const QStringList& visible, const QStringList& selected);
    Q_INVOKABLE static bool active(bool enabled, const QStringList& visible) { return enabled && !visible.isEmpty(); }
};

}  // namespace norvek::ds
