#include "pos_phone_country.h"

#include <set>

namespace norvek::phone {

namespace {

void appendUtf8(std::string& out, char32_t cp) {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
}

struct Row {
    const char* name;
    const char* iso;
    const char* dial;
};

constexpr Row kRows[] = {
    {"Algeria", "DZ", "213"},
    {"Angola", "AO", "244"},
    {"Argentina", "AR", "54"},
    {"Australia", "AU", "61"},
    {"Austria", "AT", "43"},
    {"Bahrain", "BH", "973"},
    {"Bangladesh", "BD", "880"},
    {"Belgium", "BE", "32"},
    {"Botswana", "BW", "267"},
    {"Brazil", "BR", "55"},
    {"Bulgaria", "BG", "359"},
    {"Cameroon", "CM", "237"},
    {"Canada", "CA", "1"},
    {"Chile", "CL", "56"},
    {"China", "CN", "86"},
    {"Colombia", "CO", "57"},
    {"Congo - Kinshasa", "CD", "243"},
    {"Croatia", "HR", "385"},
    {"Cyprus", "CY", "357"},
    {"Czechia", "CZ", "420"},
    {"C\xC3\xB4te d\xE2\x80\x99Ivoire", "CI", "225"},
    {"Denmark", "DK", "45"},
    {"Ecuador", "EC", "593"},
    {"Egypt", "EG", "20"},
    {"Estonia", "EE", "372"},
    {"Eswatini", "SZ", "268"},
    {"Ethiopia", "ET", "251"},
    {"Fiji", "FJ", "679"},
    {"Finland", "FI", "358"},
    {"France", "FR", "33"},
    {"Germany", "DE", "49"},
    {"Ghana", "GH", "233"},
    {"Greece", "GR", "30"},
    {"Hong Kong SAR China", "HK", "852"},
    {"Hungary", "HU", "36"},
    {"Iceland", "IS", "354"},
    {"India", "IN", "91"},
    {"Indonesia", "ID", "62"},
    {"Ireland", "IE", "353"},
    {"Israel", "IL", "972"},
    {"Italy", "IT", "39"},
    {"Japan", "JP", "81"},
    {"Jordan", "JO", "962"},
    {"Kenya", "KE", "254"},
    {"Kuwait", "KW", "965"},
    {"Latvia", "LV", "371"},
    {"Lebanon", "LB", "961"},
    {"Lesotho", "LS", "266"},
    {"Lithuania", "LT", "370"},
    {"Luxembourg", "LU", "352"},
    {"Madagascar", "MG", "261"},
    {"Malawi", "MW", "265"},
    {"Malaysia", "MY", "60"},
    {"Malta", "MT", "356"},
    {"Mauritius", "MU", "230"},
    {"Mexico", "MX", "52"},
    {"Morocco", "MA", "212"},
    {"Mozambique", "MZ", "258"},
    {"Namibia", "NA", "264"},
    {"Nepal", "NP", "977"},
    {"Netherlands", "NL", "31"},
    {"New Zealand", "NZ", "64"},
    {"Nigeria", "NG", "234"},
    {"Norway", "NO", "47"},
    {"Oman", "OM", "968"},
    {"Pakistan", "PK", "92"},
    {"Peru", "PE", "51"},
    {"Philippines", "PH", "63"},
    {"Poland", "PL", "48"},
    {"Portugal", "PT", "351"},
    {"Qatar", "QA", "974"},
    {"Romania", "RO", "40"},
    {"Rwanda", "RW", "250"},
    {"Saudi Arabia", "SA", "966"},
    {"Senegal", "SN", "221"},
    {"Serbia", "RS", "381"},
    {"Seychelles", "SC", "248"},
    {"Singapore", "SG", "65"},
    {"Slovakia", "SK", "421"},
    {"Slovenia", "SI", "386"},
    {"South Africa", "ZA", "27"},
    {"South Korea", "KR", "82"},
    {"Spain", "ES", "34"},
    {"Sri Lanka", "LK", "94"},
    {"Sweden", "SE", "46"},
    {"Switzerland", "CH", "41"},
    {"Taiwan", "TW", "886"},
    {"Tanzania", "TZ", "255"},
    {"Thailand", "TH", "66"},
    {"Tunisia", "TN", "216"},
    {"T\xC3\xBCrkiye", "TR", "90"},
    {"Uganda", "UG", "256"},
    {"Ukraine", "UA", "380"},
    {"United Arab Emirates", "AE", "971"},
    {"United Kingdom", "GB", "44"},
    {"United States", "US", "1"},
    {"Uruguay", "UY", "598"},
    {"Vietnam", "VN", "84"},
    {"Zambia", "ZM", "260"},
    {"Zimbabwe", "ZW", "263"},
};

// Countries that write national numbers without a trunk "0".
const std::set<std::string> kWithoutTrunk = {
    "AO", "BH", "BW", "CM", "CA", "CL", "CO", "CY", "CZ", "CI", "DK", "EE", "SZ",
    "FJ", "GR", "HK", "HU", "IS", "IT", "KW", "LV", "LS", "LT", "LU", "MT", "MU",
    "MX", "MZ", "NO", "OM", "PL", "PT", "QA", "SN", "SC", "SG", "ES", "TN", "US",
};

}  // namespace

std::string PosPhoneCountry::flag() const {
    std::string out;
    for (char c : isoCode) appendUtf8(out, char32_t(127397 + static_cast<unsigned char>(c)));
    return out;
}

const std::vector<PosPhoneCountry>& posPhoneCountries() {
    static const std::vector<PosPhoneCountry> countries = [] {
        std::vector<PosPhoneCountry> out;
        for (const auto& row : kRows) {
            PosPhoneCountry country{row.iso, row.name, row.dial, !kWithoutTrunk.contains(row.iso), {}};
            const std::string iso = row.iso;
            if (iso == "CA" || iso == "US") country.nationalLength = 10;
            if (iso == "ZA") country.nationalLength = 9;
            out.push_back(std::move(country));
        }
        return out;
    }();
    return countries;
}

}  // namespace norvek::phone
