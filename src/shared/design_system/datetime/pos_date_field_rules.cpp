#include "shared/design_system/datetime/pos_date_field_rules.h"

#include "core/common/clock.h"
#include "shared/design_system/inputs/pos_date_field.h"

#include <QDateTime>

#include <atomic>

namespace norvek::ds {

namespace {

std::atomic<const norvek::core::Clock*> injectedClock{nullptr};

}  // namespace

void PosDateFieldRules::setClock(const norvek::core::Clock* clock) { injectedClock = clock; }

QDate PosDateFieldRules::today() {
    const norvek::core::Clock* clock = injectedClock.load();
    const norvek::core::Clock& source = clock ? *clock : norvek::core::Clock::system();
    // The local calendar day, without the time.
    return QDateTime::fromMSecsSinceEpoch(source.nowEpochMillis()).date();
}

QDate PosDateFieldRules::toDate(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QDate: return value.toDate();
    case QMetaType::QDateTime: return value.toDateTime().toLocalTime().date();
    case QMetaType::QString: return tryParseIsoDate(value.toString()).value_or(QDate());
    default: return {};
    }
}

QString PosDateFieldRules::isoText(const QDate& date) {
    return date.isValid() ? norvek::ds::formatIsoDate(date) : QString();
}

QString PosDateFieldRules::validIsoDate(const QString& text) {
    const auto date = tryParseIsoDate(text);
    return date ? isoText(*date) : QString();
}

QVariantMap PosDateFieldRules::birthdayRange(const QVariant& today) {
    QDate day = toDate(today);
    if (!day.isValid()) day = PosDateFieldRules::today();
    const PosDateRange range = posBirthdayRange(day);
    return {{QStringLiteral("firstDate"), isoText(range.firstDate)},
            {QStringLiteral("lastDate"), isoText(range.lastDate)},
            {QStringLiteral("initialDate"), isoText(range.initialDate)}};
}

QString PosDateFieldRules::datePickerStart(const QString& text, const QVariant& firstDate, const QVariant& lastDate,
                                           const QVariant& initialDate) {
    return isoText(posDatePickerStart(text, {toDate(firstDate), toDate(lastDate), toDate(initialDate)}));
}

QString PosDateFieldRules::timePickerStart(const QString& text) { return formatTimeOfDay(posTimePickerStart(text)); }

QString PosDateFieldRules::timeText(int hour, int minute) { return formatTimeOfDay(QTime(hour, minute)); }

bool PosDateFieldRules::copyNameEnabled(const QString& name, const QString& displayName) {
    const QString trimmed = name.trimmed();
    return !trimmed.isEmpty() && trimmed != displayName.trimmed();
}

}  // namespace norvek::ds
