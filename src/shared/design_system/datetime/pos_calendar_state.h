#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <algorithm>

namespace norvek::ds {

// The calendar picker: which month is shown, the chosen day, the days that may be chosen, the
// year list, and typed entry with its two errors. Dates in and out are "YYYY-MM-DD" text.
class PosCalendarState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant firstDate READ firstDateText WRITE setFirstDate NOTIFY changed)
    Q_PROPERTY(QVariant lastDate READ lastDateText WRITE setLastDate NOTIFY changed)
    Q_PROPERTY(QVariant currentDate READ currentDateText WRITE setCurrentDate NOTIFY changed)
    Q_PROPERTY(QVariant startDate READ selectedDate WRITE setStartDate NOTIFY changed)
    // "calendarOnly" (no typing), "calendar" or "input".
    Q_PROPERTY(QString entryMode READ entryMode WRITE setEntryMode NOTIFY changed)
    Q_PROPERTY(QString selectedDate READ selectedDate NOTIFY changed)
    Q_PROPERTY(int shownYear READ shownYear NOTIFY changed)
    Q_PROPERTY(int shownMonth READ shownMonth NOTIFY changed)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY changed)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    Q_PROPERTY(QStringList weekdays READ weekdays CONSTANT)
    Q_PROPERTY(QVariantList cells READ cells NOTIFY changed)
    Q_PROPERTY(QVariantList years READ years NOTIFY changed)
    // Where the shown year stands in `years`.
    Q_PROPERTY(int shownYearIndex READ shownYearIndex NOTIFY changed)
    Q_PROPERTY(bool yearMode READ yearMode WRITE setYearMode NOTIFY changed)
    Q_PROPERTY(bool canShowPrevious READ canShowPrevious NOTIFY changed)
    Q_PROPERTY(bool canShowNext READ canShowNext NOTIFY changed)
    Q_PROPERTY(bool typingAllowed READ typingAllowed NOTIFY changed)
    Q_PROPERTY(QString typedText READ typedText WRITE setTypedText NOTIFY changed)
    Q_PROPERTY(QString typedError READ typedError NOTIFY changed)
    Q_PROPERTY(QString result READ result NOTIFY changed)
public:
    static inline const QString kInvalidDate = QStringLiteral("Enter a valid date.");
    static inline const QString kOutOfRange = QStringLiteral("Choose a date in the allowed range.");

    explicit PosCalendarState(QObject* parent = nullptr);

    QString firstDateText() const;
    void setFirstDate(const QVariant& date);
    QString lastDateText() const;
    void setLastDate(const QVariant& date);
    QString currentDateText() const;
    void setCurrentDate(const QVariant& date);
    // Chooses the day and shows its month.
    void setStartDate(const QVariant& date);
    QString entryMode() const { return entryMode_; }
    void setEntryMode(const QString& mode);

    QString selectedDate() const;
    int shownYear() const { return shown_.year(); }
    int shownMonth() const { return shown_.month(); }
    QString monthTitle() const;
    QString headline() const;
    static QStringList weekdays();
    // Six weeks from the Sunday on or before the 1st: { day, date, inMonth, enabled,
    // selected, today }; days outside the month have day 0.
    QVariantList cells() const;
    QVariantList years() const;
    int shownYearIndex() const { return last_.isValid() ? std::max(0, last_.year() - shown_.year()) : 0; }
    bool yearMode() const { return yearMode_; }
    void setYearMode(bool on);
    bool canShowPrevious() const;
    bool canShowNext() const;
    bool typingAllowed() const { return entryMode_ != QLatin1String("calendarOnly"); }
    QString typedText() const { return typed_; }
    void setTypedText(const QString& text);
    QString typedError() const;
    // The date "Use date" hands back: the typed one in input mode, else the chosen day.
    QString result() const;

    Q_INVOKABLE void showPrevious();
    Q_INVOKABLE void showNext();
    // A day of the calendar; days outside the range are refused.
    Q_INVOKABLE bool choose(const QString& isoDate);
    Q_INVOKABLE void chooseYear(int year);
    Q_INVOKABLE void toggleEntryMode();

signals:
    void changed();

private:
    bool inRange(const QDate& date) const;
    void show(const QDate& date);

    QDate first_;
    QDate last_;
    QDate current_;
    QDate selected_;
    QDate shown_;  // the 1st of the shown month
    QString entryMode_ = QStringLiteral("calendarOnly");
    bool yearMode_ = false;
    QString typed_;
};

}  // namespace norvek::ds
