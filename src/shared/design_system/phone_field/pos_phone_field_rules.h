#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// How the phone field shows a country where only its ISO code is at hand (the closed country
// choice). QML singleton.
class PosPhoneFieldRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool flagGlyphs READ flagGlyphs CONSTANT)
public:
    explicit PosPhoneFieldRules(QObject* parent = nullptr) : QObject(parent) {}

    // Flags are drawn only where the platform's fonts have them (Android, iOS, macOS).
    static bool flagGlyphs();
    // The flag, a space and the ISO code with flags, else the ISO code alone.
    Q_INVOKABLE static QString countryLabel(const QString& iso, bool flagGlyphs);
    // "name, +code", as the choice is announced.
    Q_INVOKABLE static QString countryAnnouncement(const QString& iso);
};

}  // namespace norvek::ds
