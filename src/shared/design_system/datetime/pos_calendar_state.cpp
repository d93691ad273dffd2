#include "shared/design_system/datetime/pos_calendar_state.h"

#include "shared/design_system/datetime/pos_date_field_rules.h"
#include "shared/design_system/inputs/pos_date_field.h"

#include <QLocale>

namespace norvek::ds {

namespace {

QString iso(const QDate& date) { return PosDateFieldRules::isoText(date); }

const QLocale& english() {
    static const QLocale locale(QLocale::English, QLocale::SouthAfrica);
    return locale;
}

}  // namespace

PosCalendarState::PosCalendarState(QObject* parent) : QObject(parent) {
    current_ = PosDateFieldRules::today();
    shown_ = QDate(current_.year(), current_.month(), 1);
}

QString PosCalendarState::firstDateText() const { return iso(first_); }
void PosCalendarState::setFirstDate(const QVariant& date) {
    first_ = PosDateFieldRules::toDate(date);
    emit changed();
}
QString PosCalendarState::lastDateText() const { return iso(last_); }
void PosCalendarState::setLastDate(const QVariant& date) {
    last_ = PosDateFieldRules::toDate(date);
    emit changed();
}
QString PosCalendarState::currentDateText() const { return iso(current_); }
void PosCalendarState::setCurrentDate(const QVariant& date) {
    const QDate day = PosDateFieldRules::toDate(date);
    current_ = day.isValid() ? day : PosDateFieldRules::today();
    emit changed();
}

void PosCalendarState::setStartDate(const QVariant& date) {
    const QDate day = PosDateFieldRules::toDate(date);
    if (!day.isValid()) return;
    selected_ = day;
    typed_ = iso(day);
    show(day);
}

void PosCalendarState::setEntryMode(const QString& mode) {
    if (entryMode_ == mode) return;
    entryMode_ = mode;
    emit changed();
}

QString PosCalendarState::selectedDate() const { return iso(selected_); }

QString PosCalendarState::monthTitle() const { return english().toString(shown_, QStringLiteral("MMMM yyyy")); }

QString PosCalendarState::headline() const {
    return selected_.isValid() ? english().toString(selected_, QStringLiteral("ddd, d MMM yyyy")) : QString();
}

QStringList PosCalendarState::weekdays() {
    return {QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("W"),
            QStringLiteral("T"), QStringLiteral("F"), QStringLiteral("S")};
}

QVariantList PosCalendarState::cells() const {
    QVariantList out;
    // Sunday first, as the terminal's home market writes its calendars.
    const QDate start = shown_.addDays(-(shown_.dayOfWeek() % 7));
    for (int i = 0; i < 42; ++i) {
        const QDate day = start.addDays(i);
        const bool inMonth = day.month() == shown_.month();
        out << QVariantMap{{QStringLiteral("day"), inMonth ? day.day() : 0},
                           {QStringLiteral("date"), iso(day)},
                           {QStringLiteral("inMonth"), inMonth},
                           {QStringLiteral("enabled"), inMonth && inRange(day)},
                           {QStringLiteral("selected"), inMonth && day == selected_},
                           {QStringLiteral("today"), inMonth && day == current_}};
    }
    return out;
}

QVariantList PosCalendarState::years() const {
    QVariantList out;
    if (!first_.isValid() || !last_.isValid()) return out;
    for (int year = last_.year(); year >= first_.year(); --year) out << year;  // newest first
    return out;
}

void PosCalendarState::setYearMode(bool on) {
    if (yearMode_ == on) return;
    yearMode_ = on;
    emit changed();
}

bool PosCalendarState::canShowPrevious() const { return !first_.isValid() || shown_ > first_; }

bool PosCalendarState::canShowNext() const { return !last_.isValid() || shown_.addMonths(1) <= last_; }

void PosCalendarState::setTypedText(const QString& text) {
    if (typed_ == text) return;
    typed_ = text;
    emit changed();
}

QString PosCalendarState::typedError() const {
    if (entryMode_ != QLatin1String("input") || typed_.trimmed().isEmpty()) return {};
    const auto date = tryParseIsoDate(typed_);
    if (!date) return kInvalidDate;
    if (!inRange(*date)) return kOutOfRange;
    return {};
}

QString PosCalendarState::result() const {
    if (entryMode_ == QLatin1String("input")) {
        const auto date = tryParseIsoDate(typed_);
        return date && inRange(*date) ? iso(*date) : QString();
    }
    return selected_.isValid() && inRange(selected_) ? iso(selected_) : QString();
}

void PosCalendarState::showPrevious() {
    if (canShowPrevious()) show(shown_.addMonths(-1));
}

void PosCalendarState::showNext() {
    if (canShowNext()) show(shown_.addMonths(1));
}

bool PosCalendarState::choose(const QString& isoDate) {
    const auto date = tryParseIsoDate(isoDate);
    if (!date || !inRange(*date)) return false;
    selected_ = *date;
    typed_ = iso(*date);
    show(*date);
    return true;
}

void PosCalendarState::chooseYear(int year) {
    // Same month in the chosen year, pulled into the range.
    QDate month(year, shown_.month(), 1);
    if (first_.isValid() && month < QDate(first_.year(), first_.month(), 1))
        month = QDate(first_.year(), first_.month(), 1);
    if (last_.isValid() && month > last_) month = QDate(last_.year(), last_.month(), 1);
    yearMode_ = false;
    show(month);
}

void PosCalendarState::toggleEntryMode() {
    if (!typingAllowed()) return;
    entryMode_ = entryMode_ == QLatin1String("input") ? QStringLiteral("calendar") : QStringLiteral("input");
    if (entryMode_ == QLatin1String("calendar")) {
        if (const auto date = tryParseIsoDate(typed_); date && inRange(*date)) {
            selected_ = *date;
            shown_ = QDate(date->year(), date->month(), 1);
        }
    }
    emit changed();
}

bool PosCalendarState::inRange(const QDate& date) const {
    return date.isValid() && (!first_.isValid() || date >= first_) && (!last_.isValid() || date <= last_);
}

void PosCalendarState::show(const QDate& date) {
    shown_ = QDate(date.year(), date.month(), 1);
    emit changed();
}

}  // namespace norvek::ds
