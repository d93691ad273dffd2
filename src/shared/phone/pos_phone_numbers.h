#pragma once

#include "pos_phone_country.h"

#include <optional>
#include <string>
#include <vector>

namespace norvek::phone {

// A phone value read into its parts: the ISO code and the national part as typed.
struct PosPhoneParts {
    std::string country;
    std::string number;
    bool operator==(const PosPhoneParts&) const = default;
};

std::string posDefaultPhoneCountry();
// The country of `iso` (trimmed, any case); none for an unknown code.
std::optional<PosPhoneCountry> posPhoneCountry(const std::string& iso);

// "+"/"00", a known calling code and the national part; none otherwise. A country sharing the
// found code with `preferredIso` stays that country.
std::optional<PosPhoneParts> posReadInternationalPhone(const std::string& value, const std::string& preferredIso);
// Never none: a text that is not international is a South African national number.
PosPhoneParts posReadStoredPhone(const std::string& value);
std::string posFormatInternationalPhone(const std::string& iso, const std::string& number);
// An unedited number is written back exactly as it was stored.
std::string posPhoneFieldValue(const PosPhoneParts& current, const PosPhoneParts& origin, const std::string& stored);

bool posIsValidInternationalPhone(const std::string& value);
bool posIsUnfinishedPhone(const std::string& value);

bool posPhoneMatchesSearch(const std::string& value, const std::string& query);
std::vector<std::string> posPhoneMatchValues(const std::string& value);
// Symmetric: each number is a spelling of the other.
bool posSamePhoneNumber(const std::string& a, const std::string& b);

}  // namespace norvek::phone
