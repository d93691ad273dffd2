#include "pos_phone_numbers.h"

#include <algorithm>
#include <map>
#include <regex>

namespace norvek::phone {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string trim(const std::string& text) {
    auto begin = text.begin();
    auto end = text.end();
    while (begin != end && isSpace(*begin)) ++begin;
    while (end != begin && isSpace(*(end - 1))) --end;
    return {begin, end};
}

std::string digits(const std::string& text) {
    std::string out;
    for (char c : text)
        if (isDigit(c)) out += c;
    return out;
}

// Each run of blanks as one space. A plain scan: phone texts come from customer records and
// typing, and a regex match recurses once per character.
std::string collapseSpaces(const std::string& text) {
    std::string out;
    bool inRun = false;
    for (char c : text) {
        if (isSpace(c)) {
            if (!inRun) out += ' ';
            inRun = true;
        } else {
            out += c;
            inRun = false;
        }
    }
    return out;
}

// A leading "0" (after an optional "(") that some digit follows, past blanks and ")", goes.
std::string withoutTrunkZero(const std::string& text) {
    const std::size_t zero = !text.empty() && text[0] == '(' ? 1 : 0;
    if (zero >= text.size() || text[zero] != '0') return text;
    std::size_t next = zero + 1;
    while (next < text.size() && (isSpace(text[next]) || text[next] == ')')) ++next;
    if (next >= text.size() || !isDigit(text[next])) return text;
    return text.substr(0, zero) + text.substr(zero + 1);
}

// Non-empty and every character a digit, a blank or one of `others`.
bool onlyDigitsBlanksAnd(std::string_view text, std::string_view others) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [others](char c) {
        return isDigit(c) || isSpace(c) || others.find(c) != std::string_view::npos;
    });
}

std::string compact(const std::string& text) {
    std::string out;
    for (char c : text)
        if (isDigit(c) || c == '+') out += c;
    return out;
}

// Distinct calling codes, longest first, so the first prefix found is the longest match.
const std::vector<std::string>& codes() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> out;
        for (const auto& country : posPhoneCountries()) {
            if (std::find(out.begin(), out.end(), country.dialCode) == out.end()) out.push_back(country.dialCode);
        }
        std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
        return out;
    }();
    return all;
}

const std::map<std::string, PosPhoneCountry>& byIso() {
    static const std::map<std::string, PosPhoneCountry> index = [] {
        std::map<std::string, PosPhoneCountry> out;
        for (const auto& country : posPhoneCountries()) out.emplace(country.isoCode, country);
        return out;
    }();
    return index;
}

std::optional<std::string> codeOf(const std::string& digitText) {
    for (const auto& code : codes()) {
        if (digitText.starts_with(code)) return code;
    }
    return std::nullopt;
}

const PosPhoneCountry* firstWithCode(const std::string& code) {
    for (const auto& country : posPhoneCountries()) {
        if (country.dialCode == code) return &country;
    }
    return nullptr;
}

}  // namespace

std::string posDefaultPhoneCountry() { return "ZA"; }

std::optional<PosPhoneCountry> posPhoneCountry(const std::string& iso) {
    std::string key = trim(iso);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    const auto found = byIso().find(key);
    if (found == byIso().end()) return std::nullopt;
    return found->second;
}

std::optional<PosPhoneParts> posReadInternationalPhone(const std::string& value, const std::string& preferredIso) {
    const std::string text = trim(value);
    std::string rest;
    if (text.starts_with("+"))
        rest = text.substr(1);
    else if (text.starts_with("00"))
        rest = text.substr(2);
    else
        return std::nullopt;

    const auto code = codeOf(digits(rest));
    if (!code) return std::nullopt;
    std::string iso;
    if (const auto preferred = posPhoneCountry(preferredIso); preferred && preferred->dialCode == *code) {
        iso = preferred->isoCode;
    } else {
        iso = firstWithCode(*code)->isoCode;
    }
    size_t position = 0;
    size_t passed = 0;
    while (position < rest.size() && passed < code->size()) {
        if (isDigit(rest[position])) ++passed;
        ++position;
    }
    return PosPhoneParts{iso, trim(rest.substr(position))};
}

PosPhoneParts posReadStoredPhone(const std::string& value) {
    const std::string text = trim(value);
    if (auto parts = posReadInternationalPhone(text, "ZA")) return *parts;
    return {"ZA", text};
}

std::string posFormatInternationalPhone(const std::string& iso, const std::string& number) {
    std::string national = trim(number);
    const auto country = posPhoneCountry(iso);
    if (national.empty() || !country) return national;
    if (country->trunkPrefix) national = withoutTrunkZero(national);
    return trim(collapseSpaces("+" + country->dialCode + " " + national));
}

std::string posPhoneFieldValue(const PosPhoneParts& current, const PosPhoneParts& origin, const std::string& stored) {
    if (current == origin) return stored;
    return posFormatInternationalPhone(current.country, current.number);
}

bool posIsValidInternationalPhone(const std::string& value) {
    const std::string text = trim(value);
    if (!text.starts_with("+") || !onlyDigitsBlanksAnd(std::string_view(text).substr(1), "()-")) return false;
    const std::string all = digits(text);
    if (all.size() < 8 || all.size() > 15) return false;
    const auto code = codeOf(all);
    if (!code) return true;
    const PosPhoneCountry* country = firstWithCode(*code);
    if (!country || !country->nationalLength) return true;
    std::string national = all.substr(code->size());
    if (country->trunkPrefix && national.starts_with("0")) national.erase(0, 1);
    return int(national.size()) == *country->nationalLength;
}

bool posIsUnfinishedPhone(const std::string& value) {
    return trim(value).starts_with("+") && !posIsValidInternationalPhone(value);
}

bool posPhoneMatchesSearch(const std::string& value, const std::string& query) {
    const std::string stored = compact(value);
    if (stored.empty()) return false;
    if (!onlyDigitsBlanksAnd(query, "()+.-")) return false;
    const std::string wanted = compact(query);
    if (wanted.empty()) return false;

    std::vector<std::string> candidates{wanted};
    static const std::regex national(R"(^0(\d{2,9})$)");
    static const std::regex international(R"(^(?:\+|00)?27(\d{2,9})$)");
    std::smatch match;
    if (std::regex_match(wanted, match, national))
        candidates.push_back("27" + match[1].str());
    else if (std::regex_match(wanted, match, international))
        candidates.push_back("0" + match[1].str());
    return std::any_of(candidates.begin(), candidates.end(),
                       [&](const std::string& c) { return stored.find(c) != std::string::npos; });
}

std::vector<std::string> posPhoneMatchValues(const std::string& value) {
    const std::string text = compact(value);
    if (text.empty()) return {};
    static const std::regex national(R"(^0(\d{9})$)");
    static const std::regex international(R"(^(?:\+|00)?27(\d{9})$)");
    std::smatch match;
    if (!std::regex_match(text, match, national) && !std::regex_match(text, match, international)) return {text};
    const std::string n = match[1].str();
    std::vector<std::string> out;
    for (std::string spelling : {text, "0" + n, "+27" + n, "27" + n}) {
        if (std::find(out.begin(), out.end(), spelling) == out.end()) out.push_back(spelling);
    }
    return out;
}

bool posSamePhoneNumber(const std::string& a, const std::string& b) {
    // Each side must be a spelling of the other, so the answer never depends on the order.
    const auto contains = [](const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    const std::string left = compact(a);
    const std::string right = compact(b);
    if (left.empty() || right.empty()) return false;
    return contains(posPhoneMatchValues(a), right) && contains(posPhoneMatchValues(b), left);
}

}  // namespace norvek::phone
