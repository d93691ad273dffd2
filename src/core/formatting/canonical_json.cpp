#include "core/formatting/canonical_json.h"

#include "core/common/pos_exception.h"
#include "core/formatting/json_number.h"

#include <algorithm>
#include <vector>

namespace norvek::core {

namespace {

constexpr std::int64_t kMaxSafeInteger = 9007199254740991;  // 2^53 − 1

enum class Numbers { safeIntegersOnly, anyFinite };

[[noreturn]] void invalidText() { throw FormatError("Canonical JSON texts must be valid UTF-8."); }

// Decodes the next code point of UTF-8 text. A three-byte encoded surrogate is returned as
// that code unit, so lone surrogates carried through from UTF-16 text stay visible.
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, cp = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, cp = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, cp = lead & 0x07;
    else invalidText();
    if (i + static_cast<std::size_t>(length) > text.size()) invalidText();
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) invalidText();
        cp = (cp << 6) | (next & 0x3F);
    }
    if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF))) invalidText();
    i += static_cast<std::size_t>(length);
    return cp;
}

bool isHighSurrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDBFF; }
bool isLowSurrogate(char32_t cp) { return cp >= 0xDC00 && cp <= 0xDFFF; }

// The text's UTF-16 code units; a surrogate pair written as two encoded halves joins up.
std::u16string utf16Of(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = nextCodePoint(text, i);
        if (cp >= 0x10000) {
            units.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(cp));
        }
    }
    return units;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

void appendUnitEscape(std::string& out, char32_t unit) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kHex[(unit >> shift) & 0xF]);
}

void appendString(std::string& out, std::string_view text) {
    out.push_back('"');
    std::size_t i = 0;
    while (i < text.size()) {
        // Plain ASCII runs are copied as they are.
        std::size_t run = i;
        while (run < text.size()) {
            const auto ch = static_cast<unsigned char>(text[run]);
            if (ch < 0x20 || ch == '"' || ch == '\\' || ch >= 0x80) break;
            ++run;
        }
        out.append(text.substr(i, run - i));
        i = run;
        if (i >= text.size()) break;
        const auto ch = static_cast<unsigned char>(text[i]);
        if (ch < 0x80) {
            ++i;
            switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case 0x08: out += "\\b"; break;
            case 0x09: out += "\\t"; break;
            case 0x0A: out += "\\n"; break;
            case 0x0C: out += "\\f"; break;
            case 0x0D: out += "\\r"; break;
            default: appendUnitEscape(out, ch); break;
            }
            continue;
        }
        const char32_t cp = nextCodePoint(text, i);
        if (isHighSurrogate(cp)) {
            std::size_t after = i;
            if (after < text.size()) {
                const char32_t low = nextCodePoint(text, after);
                if (isLowSurrogate(low)) {
                    appendUtf8(out, 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00));
                    i = after;
                    continue;
                }
            }
            appendUnitEscape(out, cp);
        } else if (isLowSurrogate(cp)) {
            appendUnitEscape(out, cp);
        } else {
            appendUtf8(out, cp);
        }
    }
    out.push_back('"');
}

// UTF-8 byte order equals UTF-16 order unless a key holds a character from U+D800 up, where
// supplementary characters (surrogate pairs in UTF-16) sort before U+E000..U+FFFF.
bool needsUtf16Order(std::string_view key) {
    return std::any_of(key.begin(), key.end(), [](char ch) { return static_cast<unsigned char>(ch) >= 0xED; });
}

template <class Json>
class Writer {
public:
    explicit Writer(Numbers numbers) : numbers_(numbers) {}

    std::string write(const Json& value) {
        out_.reserve(256);
        append(value);
        return std::move(out_);
    }

private:
    void append(const Json& value) {
        using T = typename Json::value_t;
        switch (value.type()) {
        case T::null: out_ += "null"; return;
        case T::boolean: out_ += value.template get<bool>() ? "true" : "false"; return;
        case T::string: appendString(out_, value.template get_ref<const typename Json::string_t&>()); return;
        case T::number_integer: {
            const auto number = value.template get<std::int64_t>();
            if (numbers_ == Numbers::safeIntegersOnly && (number > kMaxSafeInteger || number < -kMaxSafeInteger))
                throw unsafeNumber();
            out_ += integerText(number);
            return;
        }
        case T::number_unsigned: {
            const auto number = value.template get<std::uint64_t>();
            if (numbers_ == Numbers::safeIntegersOnly && number > static_cast<std::uint64_t>(kMaxSafeInteger))
                throw unsafeNumber();
            out_ += integerText(number);
            return;
        }
        case T::number_float:
            if (numbers_ == Numbers::safeIntegersOnly) throw unsafeNumber();
            out_ += jsonNumberText(value.template get<double>());
            return;
        case T::array: {
            out_.push_back('[');
            bool first = true;
            for (const auto& element : value) {
                if (!first) out_.push_back(',');
                first = false;
                append(element);
            }
            out_.push_back(']');
            return;
        }
        case T::object: appendObject(value); return;
        case T::binary:
        case T::discarded: break;
        }
        throw FormatError(std::string("Unsupported canonical offline value: ") + value.type_name());
    }

    void appendObject(const Json& object) {
        using Entry = std::pair<const std::string*, const Json*>;
        std::vector<Entry> entries;
        entries.reserve(object.size());
        bool utf16Order = false;
        for (auto it = object.begin(); it != object.end(); ++it) {
            entries.emplace_back(&it.key(), &it.value());
            utf16Order = utf16Order || needsUtf16Order(it.key());
        }
        if (utf16Order) {
            std::vector<std::pair<std::u16string, Entry>> keyed;
            keyed.reserve(entries.size());
            for (const auto& entry : entries) keyed.emplace_back(utf16Of(*entry.first), entry);
            std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            for (std::size_t i = 0; i < keyed.size(); ++i) entries[i] = keyed[i].second;
        } else if (!std::is_sorted(entries.begin(), entries.end(),
                                   [](const Entry& a, const Entry& b) { return *a.first < *b.first; })) {
            std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return *a.first < *b.first; });
        }
        out_.push_back('{');
        bool first = true;
        for (const auto& [key, value] : entries) {
            if (!first) out_.push_back(',');
            first = false;
            appendString(out_, *key);
            out_.push_back(':');
            append(*value);
        }
        out_.push_back('}');
    }

    static FormatError unsafeNumber() { return FormatError("Offline canonical numbers must be finite safe integers."); }

    Numbers numbers_;
    std::string out_;
};

}  // namespace

std::string canonicalOfflineJson(const nlohmann::json& value) {
    return Writer<nlohmann::json>(Numbers::safeIntegersOnly).write(value);
}
std::string canonicalOfflineJson(const nlohmann::ordered_json& value) {
    return Writer<nlohmann::ordered_json>(Numbers::safeIntegersOnly).write(value);
}
std::string canonicalJson(const nlohmann::json& value) { return Writer<nlohmann::json>(Numbers::anyFinite).write(value); }
std::string canonicalJson(const nlohmann::ordered_json& value) {
    return Writer<nlohmann::ordered_json>(Numbers::anyFinite).write(value);
}

}  // namespace norvek::core
