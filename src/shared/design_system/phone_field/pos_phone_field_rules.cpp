#include "shared/design_system/phone_field/pos_phone_field_rules.h"

#include "shared/phone/pos_phone_numbers.h"

namespace norvek::ds {

bool PosPhoneFieldRules::flagGlyphs() {
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS) || defined(Q_OS_MACOS)
    return true;
#else
    return false;
#endif
}

QString PosPhoneFieldRules::countryLabel(const QString& iso, bool flagGlyphs) {
    const auto found = norvek::phone::posPhoneCountry(iso.toStdString());
    if (!found) return iso;
    const QString code = QString::fromStdString(found->isoCode);
    return flagGlyphs ? QString::fromStdString(found->flag()) + QLatin1Char(' ') + code : code;
}

QString PosPhoneFieldRules::countryAnnouncement(const QString& iso) {
    const auto found = norvek::phone::posPhoneCountry(iso.toStdString());
    if (!found) return iso;
    return QString::fromStdString(found->name) + QStringLiteral(", +") + QString::fromStdString(found->dialCode);
}

}  // namespace norvek::ds
