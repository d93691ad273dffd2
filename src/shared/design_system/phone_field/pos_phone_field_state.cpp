#include "shared/design_system/phone_field/pos_phone_field_state.h"

#include "shared/design_system/phone_field/pos_phone_field_rules.h"

#include <algorithm>

namespace norvek::ds {

using namespace norvek::phone;

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

QString searchText(const PosPhoneCountry& country) {
    return q(country.name) + QStringLiteral(" +") + q(country.dialCode) + QLatin1Char(' ') + q(country.isoCode);
}

}  // namespace

PosPhoneFieldState::PosPhoneFieldState(QObject* parent)
    : QObject(parent), flagGlyphs_(PosPhoneFieldRules::flagGlyphs()) {
    read({});
}

void PosPhoneFieldState::setStoredText(const QString& text) {
    if (text == written_) return;  // our own write coming back
    read(text);
}

QString PosPhoneFieldState::dialCode() const {
    const auto found = posPhoneCountry(country_);
    return found ? q(found->dialCode) : QString();
}

QString PosPhoneFieldState::countryLabel() const { return PosPhoneFieldRules::countryLabel(country(), flagGlyphs_); }

QString PosPhoneFieldState::countryAnnouncement() const { return PosPhoneFieldRules::countryAnnouncement(country()); }

void PosPhoneFieldState::setFlagGlyphs(bool on) {
    if (flagGlyphs_ == on) return;
    flagGlyphs_ = on;
    emit changed();
}

void PosPhoneFieldState::setMaxLength(int length) {
    if (maxLength_ == length) return;
    maxLength_ = length;
    emit changed();
}

int PosPhoneFieldState::numberMaxLength() const {
    if (maxLength_ < 0) return 32767;
    const int room = maxLength_ - int(dialCode().size()) - 2;
    return std::min(std::max(room, 6), maxLength_);
}

QVariantList PosPhoneFieldState::countries() {
    QVariantList out;
    for (const auto& country : posPhoneCountries()) {
        out << QVariantMap{
            {QStringLiteral("value"), q(country.isoCode)},
            {QStringLiteral("text"), q(country.name) + QStringLiteral(" (+") + q(country.dialCode) + QLatin1Char(')')},
            {QStringLiteral("search"), searchText(country)},
            {QStringLiteral("flag"), q(country.flag())}};
    }
    return out;
}

void PosPhoneFieldState::editNumber(const QString& text) { edit(country_, text, true); }

void PosPhoneFieldState::chooseCountry(const QString& iso) {
    const auto found = posPhoneCountry(iso.toStdString());
    if (!found || found->isoCode == country_) return;
    edit(found->isoCode, number_, false);
}

QString PosPhoneFieldState::searchLabelOf(const QString& iso) {
    const auto found = posPhoneCountry(iso.toStdString());
    return found ? searchText(*found) : QString();
}

void PosPhoneFieldState::edit(const std::string& country, const QString& number, bool typed) {
    PosPhoneParts pair{country, number.toStdString()};
    if (typed) {
        // A pasted international number belongs to its own country.
        if (auto international = posReadInternationalPhone(pair.number, country_)) pair = *international;
    }
    number_ = q(pair.number);
    const QString text = q(posPhoneFieldValue(pair, origin_, stored_.toStdString()));
    country_ = pair.country;
    written_ = text;
    emit changed();
    emit wrote(text);
}

void PosPhoneFieldState::read(const QString& text) {
    const PosPhoneParts parts = posReadStoredPhone(text.toStdString());
    origin_ = parts;
    stored_ = text;
    written_ = text;
    country_ = parts.country;
    number_ = q(parts.number);
    emit changed();
}

}  // namespace norvek::ds
