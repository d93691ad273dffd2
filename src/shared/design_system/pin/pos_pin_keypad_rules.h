#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// Layout of the round PIN keys and the sizes the PIN dialog picks for them.
class PosPinKeypadRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The key extent for the width available; a non-finite width means unbounded.
    Q_INVOKABLE static double keyExtent(double availableWidth, double keySize, double spacing);
    // The PIN dialog's key size for a screen height, and the digit size that goes with it.
    Q_INVOKABLE static double dialogKeySize(double screenHeight);
    Q_INVOKABLE static double dialogDigitFontSize(double keySize) { return 32 * keySize / 96; }
    // The telephone grid: three digit rows, then clear, "0", backspace.
    Q_INVOKABLE static QStringList keyRow(int row);
    // The identity key of one key: prefix and "-1", "-clear" or "-backspace".
    Q_INVOKABLE static QString keyName(const QString& prefix, const QString& key);
    // What assistive technology reads for a key.
    Q_INVOKABLE static QString accessibleName(const QString& key);
};

}  // namespace norvek::ds
