#include "core/formatting/canonical_json.h"

#include "core/common/pos_exception.h"
#include "core/formatting/json_number.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <type_traits>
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

// A growable output whose single-byte writes compile to a store and an increment.
class Output {
public:
    Output() { text_.resize(4096); }

    [[gnu::always_inline]] void put(char ch) {
        if (size_ == text_.size()) grow(1);
        text_[size_++] = ch;
    }
    [[gnu::always_inline]] void put(std::string_view part) {
        if (size_ + part.size() > text_.size()) grow(part.size());
        std::memcpy(text_.data() + size_, part.data(), part.size());
        size_ += part.size();
    }
    // Room for `count` bytes at the returned pointer; commit with advance().
    [[gnu::always_inline]] char* reserve(std::size_t count) {
        if (size_ + count > text_.size()) grow(count);
        return text_.data() + size_;
    }
    void advance(std::size_t count) { size_ += count; }
    std::size_t size() const { return size_; }
    void truncate(std::size_t size) { size_ = size; }

    std::string take() {
        text_.resize(size_);
        return std::move(text_);
    }

private:
    [[gnu::noinline]] void grow(std::size_t extra) { text_.resize(std::max(text_.size() * 2, size_ + extra)); }

    std::string text_;
    std::size_t size_ = 0;
};

void appendUtf8(Output& out, char32_t cp) {
    char* at = out.reserve(4);
    std::size_t n = 0;
    if (cp < 0x80) {
        at[n++] = static_cast<char>(cp);
    } else if (cp < 0x800) {
        at[n++] = static_cast<char>(0xC0 | (cp >> 6));
        at[n++] = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        at[n++] = static_cast<char>(0xE0 | (cp >> 12));
        at[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        at[n++] = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        at[n++] = static_cast<char>(0xF0 | (cp >> 18));
        at[n++] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        at[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        at[n++] = static_cast<char>(0x80 | (cp & 0x3F));
    }
    out.advance(n);
}

void appendUnitEscape(Output& out, char32_t unit) {
    static constexpr char kHex[] = "0123456789abcdef";
    char* at = out.reserve(6);
    at[0] = '\\';
    at[1] = 'u';
    for (int k = 0; k < 4; ++k) at[2 + k] = kHex[(unit >> (12 - 4 * k)) & 0xF];
    out.advance(6);
}

void appendString(Output& out, std::string_view text) {
    out.put('"');
    std::size_t i = 0;
    while (i < text.size()) {
        // Plain ASCII runs are copied as they are.
        std::size_t run = i;
        while (run < text.size()) {
            const auto ch = static_cast<unsigned char>(text[run]);
            if (ch < 0x20 || ch == '"' || ch == '\\' || ch >= 0x80) break;
            ++run;
        }
        out.put(text.substr(i, run - i));
        i = run;
        if (i >= text.size()) break;
        const auto ch = static_cast<unsigned char>(text[i]);
        if (ch < 0x80) {
            ++i;
            switch (ch) {
            case '"': out.put("\\\""); break;
            case '\\': out.put("\\\\"); break;
            case 0x08: out.put("\\b"); break;
            case 0x09: out.put("\\t"); break;
            case 0x0A: out.put("\\n"); break;
            case 0x0C: out.put("\\f"); break;
            case 0x0D: out.put("\\r"); break;
            default: appendUnitEscape(out, ch); break;
            }
            continue;
        }
        const std::size_t sequenceStart = i;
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
            out.put(text.substr(sequenceStart, i - sequenceStart));  // valid UTF-8, kept byte for byte
        }
    }
    out.put('"');
}

// UTF-8 byte order equals UTF-16 order unless a key holds a character from U+D800 up, where
// supplementary characters (surrogate pairs in UTF-16) sort before U+E000..U+FFFF.
bool needsUtf16Order(std::string_view key) {
    unsigned char highest = 0;
    for (char ch : key) highest = std::max(highest, static_cast<unsigned char>(ch));
    return highest >= 0xED;
}

template <class Json>
class Writer {
public:
    explicit Writer(Numbers numbers) : numbers_(numbers) {}

    std::string write(const Json& value) {
        append(value);
        return out_.take();
    }

private:
    void append(const Json& value) {
        using T = typename Json::value_t;
        switch (value.type()) {
        case T::null: out_.put("null"); return;
        case T::boolean: out_.put(value.template get<bool>() ? "true" : "false"); return;
        case T::string: appendString(out_, value.template get_ref<const typename Json::string_t&>()); return;
        case T::number_integer: {
            const auto number = value.template get<std::int64_t>();
            if (numbers_ == Numbers::safeIntegersOnly && (number > kMaxSafeInteger || number < -kMaxSafeInteger))
                throw unsafeNumber();
            appendInteger(number);
            return;
        }
        case T::number_unsigned: {
            const auto number = value.template get<std::uint64_t>();
            if (numbers_ == Numbers::safeIntegersOnly && number > static_cast<std::uint64_t>(kMaxSafeInteger))
                throw unsafeNumber();
            appendInteger(number);
            return;
        }
        case T::number_float:
            if (numbers_ == Numbers::safeIntegersOnly) throw unsafeNumber();
            out_.put(jsonNumberText(value.template get<double>()));
            return;
        case T::array: {
            out_.put('[');
            bool first = true;
            for (const auto& element : value) {
                if (!first) out_.put(',');
                first = false;
                append(element);
            }
            out_.put(']');
            return;
        }
        case T::object: appendObject(value); return;
        case T::binary:
        case T::discarded: break;
        }
        throw FormatError(std::string("Unsupported canonical offline value: ") + value.type_name());
    }

    void appendObject(const Json& object) {
        // A plain map iterates in byte order, which is UTF-16 order unless a key holds a
        // character from U+D800 up; only then is the object written again in sorted order.
        if constexpr (std::is_same_v<Json, nlohmann::json>) {
            const std::size_t start = out_.size();
            bool utf16Order = false;
            out_.put('{');
            bool first = true;
            for (auto it = object.begin(); it != object.end(); ++it) {
                if (needsUtf16Order(it.key())) {
                    utf16Order = true;
                    break;
                }
                if (!first) out_.put(',');
                first = false;
                appendMember(it.key(), it.value());
            }
            if (!utf16Order) {
                out_.put('}');
                return;
            }
            out_.truncate(start);
        }
        bool utf16Order = false;
        for (auto it = object.begin(); it != object.end() && !utf16Order; ++it) utf16Order = needsUtf16Order(it.key());
        using Entry = std::pair<const std::string*, const Json*>;
        std::vector<Entry> entries;
        entries.reserve(object.size());
        for (auto it = object.begin(); it != object.end(); ++it) entries.emplace_back(&it.key(), &it.value());
        if (utf16Order) {
            std::vector<std::pair<std::u16string, Entry>> keyed;
            keyed.reserve(entries.size());
            for (const auto& entry : entries) keyed.emplace_back(utf16Of(*entry.first), entry);
            std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            for (std::size_t i = 0; i < keyed.size(); ++i) entries[i] = keyed[i].second;
        } else {
            std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return *a.first < *b.first; });
        }
        out_.put('{');
        bool first = true;
        for (const auto& [key, value] : entries) {
            if (!first) out_.put(',');
            first = false;
            appendMember(*key, *value);
        }
        out_.put('}');
    }

    void appendMember(const std::string& key, const Json& value) {
        appendString(out_, key);
        out_.put(':');
        append(value);
    }

    template <class Integer>
    void appendInteger(Integer number) {
        char* at = out_.reserve(24);
        out_.advance(static_cast<std::size_t>(std::to_chars(at, at + 24, number).ptr - at));
    }

    static FormatError unsafeNumber() { return FormatError("Offline canonical numbers must be finite safe integers."); }

    Numbers numbers_;
    Output out_;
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
