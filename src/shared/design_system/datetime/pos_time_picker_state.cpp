#include "shared/design_system/datetime/pos_time_picker_state.h"

#include "shared/design_system/datetime/pos_date_field_rules.h"

#include <QRegularExpression>

namespace norvek::ds {

namespace {

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

int PosTimePickerState::read(const QString& text, int max) {
    static const QRegularExpression digits(QStringLiteral("^\\d{1,2}$"));
    const QString trimmed = text.trimmed();
    if (!digits.match(trimmed).hasMatch()) return -1;
    const int value = trimmed.toInt();
    return value <= max ? value : -1;
}

void PosTimePickerState::setStartText(const QString& text) {
    const QStringList parts = PosDateFieldRules::timePickerStart(text).split(QLatin1Char(':'));
    hour_ = parts.value(0);
    minute_ = parts.value(1);
    emit changed();
}

void PosTimePickerState::setHourText(const QString& text) {
    if (hour_ == text) return;
    hour_ = text;
    emit changed();
}

void PosTimePickerState::setMinuteText(const QString& text) {
    if (minute_ == text) return;
    minute_ = text;
    emit changed();
}

QString PosTimePickerState::hourError() const { return read(hour_, 23) < 0 ? kInvalidTime : QString(); }

QString PosTimePickerState::minuteError() const { return read(minute_, 59) < 0 ? kInvalidTime : QString(); }

QString PosTimePickerState::result() const {
    const int hour = read(hour_, 23);
    const int minute = read(minute_, 59);
    return hour < 0 || minute < 0 ? QString() : PosDateFieldRules::timeText(hour, minute);
}

void PosTimePickerState::stepHour(int delta) {
    const int hour = std::max(0, read(hour_, 23));
    hour_ = twoDigits(((hour + delta) % 24 + 24) % 24);
    emit changed();
}

void PosTimePickerState::stepMinute(int delta) {
    const int minute = std::max(0, read(minute_, 59));
    minute_ = twoDigits(((minute + delta) % 60 + 60) % 60);
    emit changed();
}

}  // namespace norvek::ds
