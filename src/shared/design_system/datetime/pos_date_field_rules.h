#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace norvek::core {
class Clock;
}

namespace norvek::ds {

// The decisions of the date, time and display-name fields. Dates reach QML as "YYYY-MM-DD"
// text; parameters that take a date accept that text or a date. QML singleton.
class PosDateFieldRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit PosDateFieldRules(QObject* parent = nullptr) : QObject(parent) {}

    // Today comes from this clock (the system clock when none is set).
    static void setClock(const norvek::core::Clock* clock);
    static QDate today();
    Q_INVOKABLE static QString todayText() { return isoText(today()); }

    // A "YYYY-MM-DD" text or a date; an invalid date for anything else.
    static QDate toDate(const QVariant& value);
    static QString isoText(const QDate& date);

    // The same text when it is a valid date, else "".
    Q_INVOKABLE static QString validIsoDate(const QString& text);
    Q_INVOKABLE static QString formatIsoDate(const QVariant& date) { return isoText(toDate(date)); }

    // Suffix of the date field: a clear button while it holds text (when clearable).
    Q_INVOKABLE static bool dateShowsClear(bool clearable, const QString& text) { return clearable && !text.isEmpty(); }
    Q_INVOKABLE static QString clearTooltip(const QString& label) { return QStringLiteral("Clear ") + label.toLower(); }
    Q_INVOKABLE static QString chooseTooltip(const QString& label) {
        return QStringLiteral("Choose ") + label.toLower();
    }
    Q_INVOKABLE static QString datePlaceholder(const QString& hint) {
        return hint.isEmpty() ? QStringLiteral("YYYY-MM-DD") : hint;
    }

    // The birthday range from `today` ("" or an invalid value: the clock's today):
    // { firstDate, lastDate, initialDate } as text.
    Q_INVOKABLE static QVariantMap birthdayRange(const QVariant& today = {});
    // Where the picker opens for the field text.
    Q_INVOKABLE static QString datePickerStart(const QString& text, const QVariant& firstDate, const QVariant& lastDate,
                                               const QVariant& initialDate);
    // Where the time picker opens, as "HH:mm".
    Q_INVOKABLE static QString timePickerStart(const QString& text);
    Q_INVOKABLE static QString timeText(int hour, int minute);

    // The copy button of the display-name field.
    Q_INVOKABLE static bool copyNameEnabled(const QString& name, const QString& displayName);
};

}  // namespace norvek::ds
