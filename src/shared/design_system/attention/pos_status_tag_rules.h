#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// The display label of a status word: "partially_paid" -> "Partially paid", "Online" stays,
// empty -> "—".
QString posEnumLabel(const QString& status);

// Status words, their tones and the attention badge texts.
class PosStatusTagRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static QString label(const QString& status) { return posEnumLabel(status); }
    // Trimmed, lower case, each run of "_" or "-" one space.
    Q_INVOKABLE static QString normalise(const QString& status);
    // "unpaid", "paid", "accent", "success", "warning", "danger" or "neutral".
    Q_INVOKABLE static QString tone(const QString& status);
    // Fixed tone colours; invalid for tones drawn from palette roles.
    Q_INVOKABLE static QColor toneText(const QString& tone, bool dark);
    Q_INVOKABLE static QColor toneFill(const QString& tone, bool dark);
    // The palette role of tones drawn from the palette ("" for fixed colours).
    Q_INVOKABLE static QString toneTextRole(const QString& tone);
    Q_INVOKABLE static QString toneFillRole(const QString& tone);
    Q_INVOKABLE static bool outlined(const QString& tone) { return tone == "unpaid" || tone == "paid"; }
    // `colour` at `alpha` composited over `under`.
    Q_INVOKABLE static QColor over(const QColor& colour, double alpha, const QColor& under);

    // The count badge: nothing below 1, "99+" above 99, and its announced label.
    Q_INVOKABLE static bool badgeShown(int count) { return count >= 1; }
    Q_INVOKABLE static QString badgeText(int count);
    Q_INVOKABLE static QString attentionLabel(int count);
    Q_INVOKABLE static QColor attentionColour(bool dark) { return dark ? QColor(0xFF1D4ED8) : QColor(0xFF1E40AF); }
    Q_INVOKABLE static QColor badgeColour(bool dark) { return dark ? QColor(0xFF2563EB) : QColor(0xFF1E40AF); }
};

}  // namespace norvek::ds
