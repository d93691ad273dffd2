#pragma once

#include <optional>
#include <string>
#include <vector>

namespace norvek::phone {

// One country of the phone picker. Texts are UTF-8.
struct PosPhoneCountry {
    std::string isoCode;      // ISO 3166-1 alpha-2, upper case
    std::string name;         // English display name
    std::string dialCode;     // calling code, digits only
    bool trunkPrefix = true;  // national numbers carry a leading "0" dropped abroad
    std::optional<int> nationalLength;

    // The two regional-indicator characters of the ISO code.
    std::string flag() const;

    bool operator==(const PosPhoneCountry&) const = default;
};

// The countries in picker order.
const std::vector<PosPhoneCountry>& posPhoneCountries();

}  // namespace norvek::phone
