#include "core/formatting/canonical_json.h"

#include "core/common/pos_exception.h"
#include "core/formatting/json_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace norvek::core {

namespace {

constexpr std::int64_t kMaxSafeInteger = 9007199254740991;  // 2^53 − 1

// What a thread keeps between writes of the std::string forms; larger texts give theirs back.
constexpr std::size_t kKeptCapacity = std::size_t{1} << 20;
constexpr std::size_t kInitialCapacity = 4096;

// Containers inside containers; simdjson and Qt stop parsing at 1,024 levels as well.
constexpr std::size_t kMaxCanonicalDepth = 1024;

enum class Numbers { safeIntegersOnly, anyFinite };

[[noreturn]] void invalidText() { throw FormatError("Canonical JSON texts must be valid UTF-8."); }

unsigned char byteAt(const char* data, std::size_t at) { return static_cast<unsigned char>(data[at]); }

// Decodes the next code point of UTF-8 text. A three-byte encoded surrogate is returned as
// that code unit, so lone surrogates carried through from UTF-16 text stay visible.
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    const unsigned char lead = byteAt(text.data(), i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, cp = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, cp = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, cp = lead & 0x07;
    else
        invalidText();
    if (i + static_cast<std::size_t>(length) > text.size()) invalidText();
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byteAt(text.data(), i + static_cast<std::size_t>(k));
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

// Per byte: whether it is copied as it is inside a string, and the letter of its two-character
// escape when it has one.
struct ByteClasses {
    std::array<bool, 256> plain{};
    std::array<char, 256> shortEscape{};
};

constexpr ByteClasses kBytes = [] {
    ByteClasses classes;
    for (int b = 0x20; b < 0x80; ++b) classes.plain[static_cast<std::size_t>(b)] = b != '"' && b != '\\';
    classes.shortEscape['"'] = '"';
    classes.shortEscape['\\'] = '\\';
    classes.shortEscape[0x08] = 'b';
    classes.shortEscape[0x09] = 't';
    classes.shortEscape[0x0A] = 'n';
    classes.shortEscape[0x0C] = 'f';
    classes.shortEscape[0x0D] = 'r';
    return classes;
}();

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// Non-zero when one of the eight bytes is not plain: a control character, a quotation mark, a
// backslash or a byte of a non-ASCII character.
[[gnu::always_inline]] inline std::uint64_t specialBytes(std::uint64_t chunk) {
    const auto zeroByte = [](std::uint64_t v) { return (v - kOnes) & ~v & kHighBits; };
    return ((chunk - kOnes * 0x20) & ~chunk & kHighBits) | zeroByte(chunk ^ (kOnes * '"')) |
           zeroByte(chunk ^ (kOnes * '\\')) | (chunk & kHighBits);
}

template <class Word>
[[gnu::always_inline]] inline Word load(const char* at) {
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

template <class Word>
[[gnu::always_inline]] inline void store(char* at, Word word) {
    std::memcpy(at, &word, sizeof word);
}

// UTF-8 byte order equals UTF-16 order unless a key holds a character from U+D800 up, where
// supplementary characters (surrogate pairs in UTF-16) sort before U+E000..U+FFFF.
bool needsUtf16Order(std::string_view key) {
    for (char ch : key) {
        if (static_cast<unsigned char>(ch) >= 0xED) return true;
    }
    return false;
}

}  // namespace

// Writes into a buffer's space, growing it as needed; the buffer learns the text's length
// from finish().
class CanonicalOutput {
public:
    explicit CanonicalOutput(CanonicalJsonBuffer& buffer) : buffer_(buffer) {
        if (buffer_.space_.size() < kInitialCapacity) buffer_.space_.resize(kInitialCapacity);
        buffer_.size_ = 0;
        data_ = buffer_.space_.data();
        cursor_ = data_;
        limit_ = data_ + buffer_.space_.size();
    }

    [[gnu::always_inline]] void put(char ch) {
        if (cursor_ == limit_) grow(1);
        *cursor_++ = ch;
    }
    [[gnu::always_inline]] void put(std::string_view part) {
        std::memcpy(reserve(part.size()), part.data(), part.size());
        cursor_ += part.size();
    }
    // Room for `count` bytes at the returned pointer; commit what was written with advance().
    [[gnu::always_inline]] char* reserve(std::size_t count) {
        if (static_cast<std::size_t>(limit_ - cursor_) < count) grow(count);
        return cursor_;
    }
    void advance(std::size_t count) { cursor_ += count; }
    std::size_t size() const { return static_cast<std::size_t>(cursor_ - data_); }
    void truncate(std::size_t size) { cursor_ = data_ + size; }

    std::string_view finish() {
        buffer_.size_ = size();
        return buffer_.text();
    }

private:
    [[gnu::noinline]] void grow(std::size_t extra) {
        const std::size_t used = size();
        buffer_.space_.resize(std::max(buffer_.space_.size() * 2, used + extra));
        data_ = buffer_.space_.data();
        cursor_ = data_ + used;
        limit_ = data_ + buffer_.space_.size();
    }

    CanonicalJsonBuffer& buffer_;
    char* data_ = nullptr;
    char* cursor_ = nullptr;
    char* limit_ = nullptr;
};

namespace {

void appendUtf8(CanonicalOutput& out, char32_t cp) {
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

void appendUnitEscape(CanonicalOutput& out, char32_t unit) {
    static constexpr char kHex[] = "0123456789abcdef";
    char* at = out.reserve(6);
    at[0] = '\\';
    at[1] = 'u';
    for (int k = 0; k < 4; ++k) at[2 + k] = kHex[(unit >> (12 - 4 * k)) & 0xF];
    out.advance(6);
}

void appendAsciiEscape(CanonicalOutput& out, unsigned char ch) {
    if (const char letter = kBytes.shortEscape[ch]) {
        char* at = out.reserve(2);
        at[0] = '\\';
        at[1] = letter;
        out.advance(2);
    } else {
        appendUnitEscape(out, ch);
    }
}

// Writes the quoted string; returns whether it holds a non-ASCII character.
[[gnu::noinline]] bool appendAnyString(CanonicalOutput& out, std::string_view text) {
    const char* const data = text.data();
    const std::size_t n = text.size();
    bool nonAscii = false;
    out.put('"');
    std::size_t i = 0;
    for (;;) {
        // Plain bytes are copied eight at a time, then one by one up to the next special byte.
        char* at = out.reserve(n - i + 8);
        const std::size_t start = i;
        for (; i + 8 <= n; i += 8) {
            const std::uint64_t chunk = load<std::uint64_t>(data + i);
            if (specialBytes(chunk)) break;
            store(at + (i - start), chunk);
        }
        // A short tail is checked and copied as overlapping words instead of byte by byte.
        if (const std::size_t rest = n - i; rest > 0 && rest < 8) {
            if (n >= 8) {
                const std::uint64_t last = load<std::uint64_t>(data + n - 8);
                if (!specialBytes(last)) {
                    store(at + (n - 8 - start), last);
                    i = n;
                }
            } else if (rest >= 4) {
                const std::uint32_t first = load<std::uint32_t>(data + i);
                const std::uint32_t last = load<std::uint32_t>(data + n - 4);
                if (!specialBytes(first | (std::uint64_t{last} << 32))) {
                    store(at + (i - start), first);
                    store(at + (n - 4 - start), last);
                    i = n;
                }
            }
        }
        while (i < n && kBytes.plain[byteAt(data, i)]) {
            at[i - start] = data[i];
            ++i;
        }
        out.advance(i - start);
        if (i == n) break;

        const unsigned char ch = byteAt(data, i);
        if (ch < 0x80) {
            ++i;
            appendAsciiEscape(out, ch);
            continue;
        }
        nonAscii = true;
        const std::size_t sequenceStart = i;
        const char32_t cp = nextCodePoint(text, i);
        if (isHighSurrogate(cp)) {
            std::size_t after = i;
            if (after < n) {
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
    return nonAscii;
}

// Most keys and values are short and plain: checked and copied as two overlapping words, with
// no loop. Everything else takes the general path. `before` and `after` (a separator or a colon,
// 0 for none) are written around the quoted text.
[[gnu::always_inline]] inline bool appendString(CanonicalOutput& out, std::string_view text, char before = 0,
                                                char after = 0) {
    const char* const data = text.data();
    const std::size_t n = text.size();
    const std::size_t lead = before ? 1 : 0;
    char* at = out.reserve(28);
    if (n > 16) goto general;
    if (n >= 8) {
        const auto first = load<std::uint64_t>(data);
        const auto last = load<std::uint64_t>(data + n - 8);
        if (specialBytes(first) | specialBytes(last)) goto general;
        store(at + lead + 1, first);
        store(at + lead + 1 + n - 8, last);
    } else if (n >= 4) {
        const auto first = load<std::uint32_t>(data);
        const auto last = load<std::uint32_t>(data + n - 4);
        if (specialBytes(first | (std::uint64_t{last} << 32))) goto general;
        store(at + lead + 1, first);
        store(at + lead + 1 + n - 4, last);
    } else if (n > 0) {
        // One to three bytes: the first, the middle and the last cover them all.
        const char a = data[0], b = data[n / 2], c = data[n - 1];
        if (!(kBytes.plain[static_cast<unsigned char>(a)] & kBytes.plain[static_cast<unsigned char>(b)] &
              kBytes.plain[static_cast<unsigned char>(c)]))
            goto general;
        at[lead + 1] = a;
        at[lead + 1 + n / 2] = b;
        at[lead + n] = c;
    }
    at[0] = before;
    at[lead] = '"';
    at[lead + n + 1] = '"';
    at[lead + n + 2] = after;
    out.advance(lead + n + 2 + (after ? 1 : 0));
    return false;

general:
    if (before) out.put(before);
    const bool nonAscii = appendAnyString(out, text);
    if (after) out.put(after);
    return nonAscii;
}

template <class Json>
class Writer {
public:
    Writer(Numbers numbers, CanonicalOutput& out) : numbers_(numbers), out_(out) {}

    void append(const Json& value) {
        if (!value.is_structured()) {
            appendScalar(value);
            return;
        }
        // Containers recurse; a value nested past what any of our JSON readers accepts is refused
        // rather than allowed to run the stack out.
        if (++depth_ > kMaxCanonicalDepth) throw FormatError("Canonical JSON nests too deeply.");
        if (value.is_array())
            appendArray(*value.template get_ptr<const typename Json::array_t*>());
        else
            appendObject(*value.template get_ptr<const typename Json::object_t*>());
        --depth_;
    }

private:
    using Members = typename Json::object_t;

    // Scalars are written in place; only containers cost a call.
    [[gnu::always_inline]] void appendElement(const Json& value) {
        if (value.is_structured())
            append(value);
        else
            appendScalar(value);
    }

    [[gnu::always_inline]] void appendScalar(const Json& value) {
        using T = typename Json::value_t;
        switch (value.type()) {
        case T::null: out_.put("null"); return;
        case T::boolean:
            out_.put(*value.template get_ptr<const typename Json::boolean_t*>() ? "true" : "false");
            return;
        case T::string: appendString(out_, *value.template get_ptr<const typename Json::string_t*>()); return;
        case T::number_integer: {
            const std::int64_t number = *value.template get_ptr<const typename Json::number_integer_t*>();
            if (numbers_ == Numbers::safeIntegersOnly && (number > kMaxSafeInteger || number < -kMaxSafeInteger))
                throw unsafeNumber();
            appendInteger(number);
            return;
        }
        case T::number_unsigned: {
            const std::uint64_t number = *value.template get_ptr<const typename Json::number_unsigned_t*>();
            if (numbers_ == Numbers::safeIntegersOnly && number > static_cast<std::uint64_t>(kMaxSafeInteger))
                throw unsafeNumber();
            appendInteger(number);
            return;
        }
        case T::number_float: appendReal(*value.template get_ptr<const typename Json::number_float_t*>()); return;
        case T::array:
        case T::object:
        case T::binary:
        case T::discarded: break;
        }
        unsupported(value.type_name());
    }

    void appendArray(const typename Json::array_t& elements) {
        out_.put('[');
        bool first = true;
        for (const auto& element : elements) {
            if (!first) out_.put(',');
            first = false;
            appendElement(element);
        }
        out_.put(']');
    }

    [[gnu::noinline]] void appendReal(double number) {
        if (numbers_ == Numbers::safeIntegersOnly) throw unsafeNumber();
        out_.put(jsonNumberText(number));
    }

    [[noreturn, gnu::noinline]] static void unsupported(const char* typeName) {
        throw FormatError(std::string("Unsupported canonical offline value: ") + typeName);
    }

    void appendObject(const Members& members) {
        // A plain map iterates in byte order, which is UTF-16 order unless a key holds a
        // character from U+D800 up; only then is the object written again in sorted order.
        if constexpr (std::is_same_v<Json, nlohmann::json>) {
            const std::size_t start = out_.size();
            bool utf16Order = false;
            char separator = '{';
            for (const auto& [key, value] : members) {
                if (appendString(out_, key, separator, ':') && needsUtf16Order(key)) {
                    utf16Order = true;
                    break;
                }
                separator = ',';
                appendElement(value);
            }
            if (!utf16Order) {
                if (separator == '{') out_.put('{');
                out_.put('}');
                return;
            }
            out_.truncate(start);
        }
        appendSorted(members);
    }

    void appendSorted(const Members& members) {
        bool utf16Order = false;
        for (auto it = members.begin(); it != members.end() && !utf16Order; ++it)
            utf16Order = needsUtf16Order(it->first);
        using Entry = std::pair<const std::string*, const Json*>;
        std::vector<Entry> entries;
        entries.reserve(members.size());
        for (const auto& [key, value] : members) entries.emplace_back(&key, &value);
        if (utf16Order) {
            std::vector<std::pair<std::u16string, Entry>> keyed;
            keyed.reserve(entries.size());
            for (const auto& entry : entries) keyed.emplace_back(utf16Of(*entry.first), entry);
            std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            for (std::size_t i = 0; i < keyed.size(); ++i) entries[i] = keyed[i].second;
        } else {
            std::sort(entries.begin(), entries.end(),
                      [](const Entry& a, const Entry& b) { return *a.first < *b.first; });
        }
        char separator = '{';
        for (const auto& [key, value] : entries) {
            appendString(out_, *key, separator, ':');
            separator = ',';
            appendElement(*value);
        }
        if (separator == '{') out_.put('{');
        out_.put('}');
    }

    template <class Integer>
    void appendInteger(Integer number) {
        char* at = out_.reserve(24);
        out_.advance(static_cast<std::size_t>(std::to_chars(at, at + 24, number).ptr - at));
    }

    static FormatError unsafeNumber() { return FormatError("Offline canonical numbers must be finite safe integers."); }

    Numbers numbers_;
    CanonicalOutput& out_;
    std::size_t depth_ = 0;
};

template <class Json>
std::string_view write(const Json& value, Numbers numbers, CanonicalJsonBuffer& buffer) {
    CanonicalOutput out(buffer);
    Writer<Json>(numbers, out).append(value);
    return out.finish();
}

// Written into the thread's own buffer, then copied out at its exact size: one allocation per
// text instead of a chain of growing ones.
template <class Json>
std::string writeText(const Json& value, Numbers numbers) {
    thread_local CanonicalJsonBuffer buffer;
    std::string text(write(value, numbers, buffer));
    if (buffer.capacity() > kKeptCapacity) buffer.release();
    return text;
}

}  // namespace

std::string canonicalOfflineJson(const nlohmann::json& value) { return writeText(value, Numbers::safeIntegersOnly); }
std::string canonicalOfflineJson(const nlohmann::ordered_json& value) {
    return writeText(value, Numbers::safeIntegersOnly);
}
std::string canonicalJson(const nlohmann::json& value) { return writeText(value, Numbers::anyFinite); }
std::string canonicalJson(const nlohmann::ordered_json& value) { return writeText(value, Numbers::anyFinite); }

std::string_view canonicalOfflineJson(const nlohmann::json& value, CanonicalJsonBuffer& buffer) {
    return write(value, Numbers::safeIntegersOnly, buffer);
}
std::string_view canonicalOfflineJson(const nlohmann::ordered_json& value, CanonicalJsonBuffer& buffer) {
    return write(value, Numbers::safeIntegersOnly, buffer);
}
std::string_view canonicalJson(const nlohmann::json& value, CanonicalJsonBuffer& buffer) {
    return write(value, Numbers::anyFinite, buffer);
}
std::string_view canonicalJson(const nlohmann::ordered_json& value, CanonicalJsonBuffer& buffer) {
    return write(value, Numbers::anyFinite, buffer);
}

}  // namespace norvek::core
