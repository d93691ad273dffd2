#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

enum class PosInsetActionTone { normal, link, destructive };

// How an inset group card sits on its background.
struct PosInsetGroupSurfaceStyle {
    QString fillRole;     // palette role of the card's fill
    QString borderColor;  // "" none, "edge" the modal hairline (#12000000), else a palette role
    bool shadow = false;  // the three floating shadows
    bool operator==(const PosInsetGroupSurfaceStyle&) const = default;
};

class PosInsetGroupRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static PosInsetGroupSurfaceStyle surfaceStyle(bool filledSurface, bool dark, bool inModal);
    Q_INVOKABLE static QString cardFillRole(bool filledSurface, bool dark, bool inModal) {
        return surfaceStyle(filledSurface, dark, inModal).fillRole;
    }
    Q_INVOKABLE static QString cardBorder(bool filledSurface, bool dark, bool inModal) {
        return surfaceStyle(filledSurface, dark, inModal).borderColor;
    }
    Q_INVOKABLE static bool cardShadow(bool filledSurface, bool dark, bool inModal) {
        return surfaceStyle(filledSurface, dark, inModal).shadow;
    }
    // Action rows by tone ("normal", "link", "destructive").
    Q_INVOKABLE static QString toneColorRole(const QString& tone);
    Q_INVOKABLE static int toneWeight(const QString& tone);
    Q_INVOKABLE static bool toneChevron(const QString& tone);
    // Rows without a tap action are faded: action rows to 0.4, select rows to 0.5.
    Q_INVOKABLE static double actionRowOpacity(bool enabled) { return enabled ? 1 : 0.4; }
    Q_INVOKABLE static double selectRowOpacity(bool enabled) { return enabled ? 1 : 0.5; }
    // Fact rows: value colour role and size by emphasis.
    Q_INVOKABLE static QString factValueRole(bool emphasized) { return emphasized ? "textStrong" : "textMuted"; }
};

}  // namespace norvek::ds
