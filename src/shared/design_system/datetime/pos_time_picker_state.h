#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// The 24-hour time picker: hour and minute typed or stepped, checked, and handed back as
// "HH:mm".
class PosTimePickerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The field's text; the picker opens at its time, or at 00:00.
    Q_PROPERTY(QString startText WRITE setStartText READ result NOTIFY changed)
    Q_PROPERTY(QString hourText READ hourText WRITE setHourText NOTIFY changed)
    Q_PROPERTY(QString minuteText READ minuteText WRITE setMinuteText NOTIFY changed)
    Q_PROPERTY(QString hourError READ hourError NOTIFY changed)
    Q_PROPERTY(QString minuteError READ minuteError NOTIFY changed)
    Q_PROPERTY(bool valid READ valid NOTIFY changed)
    Q_PROPERTY(QString result READ result NOTIFY changed)
public:
    static inline const QString kInvalidTime = QStringLiteral("Enter a valid time.");

    using QObject::QObject;

    void setStartText(const QString& text);
    QString hourText() const { return hour_; }
    void setHourText(const QString& text);
    QString minuteText() const { return minute_; }
    void setMinuteText(const QString& text);
    QString hourError() const;
    QString minuteError() const;
    bool valid() const { return hourError().isEmpty() && minuteError().isEmpty(); }
    // "HH:mm" of a valid entry, else "".
    QString result() const;

    // Steps wrap around the clock; an unreadable entry steps from 0.
    Q_INVOKABLE void stepHour(int delta);
    Q_INVOKABLE void stepMinute(int delta);

signals:
    void changed();

private:
    static int read(const QString& text, int max);

    QString hour_ = QStringLiteral("00");
    QString minute_ = QStringLiteral("00");
};

}  // namespace norvek::ds
