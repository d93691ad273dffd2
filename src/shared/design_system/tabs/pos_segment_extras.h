#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// What a segment or pill tab shows beside its label: detail, count, required mark, attention
// and marker dots, and how a pill is announced.
class PosSegmentExtras : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The detail after two spaces; empty without one.
    Q_INVOKABLE static QString detailText(const QVariant& segment);
    Q_INVOKABLE static bool countShown(const QVariant& segment);
    Q_INVOKABLE static bool flag(const QVariant& segment, const QString& name);
    Q_INVOKABLE static QString text(const QVariant& segment, const QString& name);
    // A pill: its label, or "Orders, 2 waiting" with a count of at least 1.
    Q_INVOKABLE static QString pillAccessibleName(const QString& label, const QVariant& count);
    // A pill without a tap action that is not selected takes the disabled look.
    Q_INVOKABLE static bool pillDisabledLook(bool selected, bool hasAction) { return !selected && !hasAction; }
    Q_INVOKABLE static QString pillSurfaceRole(bool selected, bool disabledLook, bool dark);
    Q_INVOKABLE static QString pillLabelRole(bool selected, bool disabledLook);
};

}  // namespace norvek::ds
