// The canonical writer against a plain reference written straight from its rules: every member
// of every object sorted by UTF-16 code units, every string walked code unit by code unit.
#include "core/formatting/canonical_json.h"

#include "core/common/pos_exception.h"
#include "core/formatting/json_number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

using namespace norvek::core;
using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// UTF-16 code units of UTF-8 text; an encoded surrogate stays one unit.
std::u16string referenceUnits(const std::string& text) {
    std::u16string units;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (lead >= 0x80 && (lead < 0xC2 || lead > 0xF4))
            throw FormatError("Canonical JSON texts must be valid UTF-8.");
        if (i + static_cast<std::size_t>(length) > text.size())
            throw FormatError("Canonical JSON texts must be valid UTF-8.");
        char32_t cp = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) throw FormatError("Canonical JSON texts must be valid UTF-8.");
            cp = (cp << 6) | (next & 0x3F);
        }
        if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
            throw FormatError("Canonical JSON texts must be valid UTF-8.");
        i += static_cast<std::size_t>(length);
        if (cp >= 0x10000) {
            units.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(cp));
        }
    }
    return units;
}

void referenceUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void referenceString(std::string& out, const std::string& text) {
    const std::u16string units = referenceUnits(text);
    out += '"';
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            referenceUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00));
            ++i;
        } else if (high || low || unit < 0x20) {
            switch (unit) {
            case 0x08: out += "\\b"; break;
            case 0x09: out += "\\t"; break;
            case 0x0A: out += "\\n"; break;
            case 0x0C: out += "\\f"; break;
            case 0x0D: out += "\\r"; break;
            default: {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(unit));
                out += escape;
            }
            }
        } else if (unit == '"' || unit == '\\') {
            out += '\\';
            out += static_cast<char>(unit);
        } else {
            referenceUtf8(out, unit);
        }
    }
    out += '"';
}

template <class Json>
void referenceWrite(std::string& out, const Json& value, bool safeIntegersOnly) {
    constexpr std::int64_t maxSafe = 9007199254740991;
    const std::string unsafe = "Offline canonical numbers must be finite safe integers.";
    if (value.is_null()) {
        out += "null";
    } else if (value.is_boolean()) {
        out += value.template get<bool>() ? "true" : "false";
    } else if (value.is_string()) {
        referenceString(out, value.template get<std::string>());
    } else if (value.is_number_unsigned()) {
        const auto number = value.template get<std::uint64_t>();
        if (safeIntegersOnly && number > static_cast<std::uint64_t>(maxSafe)) throw FormatError(unsafe);
        out += std::to_string(number);
    } else if (value.is_number_integer()) {
        const auto number = value.template get<std::int64_t>();
        if (safeIntegersOnly && (number > maxSafe || number < -maxSafe)) throw FormatError(unsafe);
        out += std::to_string(number);
    } else if (value.is_number_float()) {
        if (safeIntegersOnly) throw FormatError(unsafe);
        out += jsonNumberText(value.template get<double>());
    } else if (value.is_array()) {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out += ',';
            referenceWrite(out, value[i], safeIntegersOnly);
        }
        out += ']';
    } else if (value.is_object()) {
        std::vector<std::pair<std::u16string, std::string>> keys;
        for (auto it = value.begin(); it != value.end(); ++it) keys.emplace_back(referenceUnits(it.key()), it.key());
        std::sort(keys.begin(), keys.end());
        out += '{';
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (i > 0) out += ',';
            referenceString(out, keys[i].second);
            out += ':';
            referenceWrite(out, value.at(keys[i].second), safeIntegersOnly);
        }
        out += '}';
    } else {
        throw FormatError(std::string("Unsupported canonical offline value: ") + value.type_name());
    }
}

// The text, or "failure: " and the message.
template <class Write>
std::string outcomeOf(Write write) {
    try {
        return std::string(write());
    } catch (const FormatError& e) {
        return "failure: " + e.userMessage();
    }
}

// The same value with every object's members inserted in reverse byte order.
ordered_json reversedCopy(const json& value) {
    if (value.is_object()) {
        ordered_json out = ordered_json::object();
        for (auto it = value.rbegin(); it != value.rend(); ++it) out[it.key()] = reversedCopy(it.value());
        return out;
    }
    if (value.is_array()) {
        ordered_json out = ordered_json::array();
        for (const auto& element : value) out.push_back(reversedCopy(element));
        return out;
    }
    if (value.is_binary()) return ordered_json::binary(value.get_binary());
    return ordered_json(value);
}

std::vector<std::pair<std::string, json>> trickyValues() {
    std::vector<std::pair<std::string, json>> values = {
        {"every control character", json{{"s",
                                          [] {
                                              std::string all;
                                              for (char c = 0; c < 0x20; ++c) all += c;
                                              return all;
                                          }()}}},
        {"quotes, backslashes, solidus and DEL", json{{"s", "\"\\\"/\\\\/\x7f\"\"\\"}}},
        {"line and paragraph separators stay", json{{"s",
                                                     "a\xE2\x80\xA8"
                                                     "b\xE2\x80\xA9"}}},
        {"non-ASCII between plain runs", json{{"s", "abcdefgh\xC3\xA9ijklmnop\xE6\x97\xA5qrstuvwx\xF0\x9F\x98\x80yz"}}},
        {"lone surrogates of both halves", json{{"s", "x\xED\xA0\x80y\xED\xBF\xBFz\xED\xA0\x80"}}},
        {"high surrogate then a plain character", json{{"s",
                                                        "\xED\xA0\xBD"
                                                        "a"}}},
        {"encoded pair joins", json{{"s", "\xED\xA0\xBD\xED\xB8\x80 and \xED\xAF\xBF\xED\xBF\xBF"}}},
        {"supplementary key before U+E000", json{{"\xEE\x80\x80", 1}, {"\xF0\x9F\x98\x80", 2}}},
        {"supplementary key before U+FFFF and U+FF01",
         json{{"\xEF\xBF\xBF", 1}, {"\xF0\x90\x80\x80", 2}, {"\xEF\xBC\x81", 3}, {"z", 4}}},
        {"lone low surrogate key after a supplementary one", json{{"\xED\xB0\x80", 1}, {"\xF0\x90\x80\x80", 2}}},
        {"keys sharing a prefix", json{{"ab\xEE\x80\x80", 1}, {"ab\xF0\x9F\x98\x80", 2}, {"ab", 3}, {"a", 4}}},
        {"mixed keys nested below plain ones",
         json{{"a", {{"b", {{"\xEE\x80\x80", "x"}, {"\xF0\x9F\x98\x80", "y"}, {"plain", {1, 2}}}}}}, {"Z", nullptr}}},
        {"escaped and empty keys", json{{"", 0}, {"\n", 1}, {"\"", 2}, {"\\", 3}, {"\x01", 4}, {"A", 5}}},
        {"largest safe integers", json{{"max", 9007199254740991LL},
                                       {"min", -9007199254740991LL},
                                       {"unsigned", 9007199254740991ULL},
                                       {"zero", 0},
                                       {"minusOne", -1}}},
        {"literals and empty containers", json{{"t", true},
                                               {"f", false},
                                               {"n", nullptr},
                                               {"o", json::object()},
                                               {"l", json::array()},
                                               {"ll", {json::array(), json::object()}}}},
        {"list order kept", json{{"l", {3, "b", 1, "a", nullptr, {{"y", 1}, {"x", 2}}}}}},
        {"integer beyond the safe range", json{{"n", 9007199254740992LL}}},
        {"negative beyond the safe range", json{{"n", {1, -9007199254740992LL}}}},
        {"unsigned beyond the safe range", json{{"n", std::numeric_limits<std::uint64_t>::max()}}},
        {"fraction", json{{"n", 0.5}}},
        {"whole real", json{{"n", 5.0}}},
        {"negative zero", json{{"n", -0.0}}},
        {"real below a plain member", json{{"a", 1}, {"b", {{"c", {0, 1.25}}}}}},
        {"binary value", json{{"b", json::binary({1, 2})}}},
        {"truncated UTF-8", json{{"s", "ab\xE2\x80"}}},
        {"overlong UTF-8", json{{"s", "\xC0\xAF"}}},
        {"continuation byte alone", json{{"s", "abcdefgh\x80"}}},
    };
    // A special byte at every place within and across eight-byte runs of plain text.
    const std::string specials[] = {"\"",   "\\",       "\n",           std::string(1, '\0'),
                                    "\x1f", "\xC3\xA9", "\xE2\x80\xA8", "\xED\xB0\x80"};
    for (std::size_t length = 0; length <= 17; ++length) {
        for (std::size_t at = 0; at <= length; ++at) {
            json strings = json::array();
            for (const auto& special : specials) {
                std::string text(length, 'x');
                for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i);
                strings.push_back(text.insert(at, special));
            }
            values.emplace_back("special byte at " + std::to_string(at) + " of " + std::to_string(length),
                                json{{std::string(length, 'k'), strings}});
        }
    }
    return values;
}

}  // namespace

TEST(CanonicalJsonReference, FastWriterMatchesTheReferenceByteForByte) {
    CanonicalJsonBuffer reused;  // also shows that a shorter text after a longer one is exact
    for (const auto& [name, value] : trickyValues()) {
        SCOPED_TRACE(name);
        const ordered_json ordered = reversedCopy(value);
        for (const bool safeIntegersOnly : {true, false}) {
            const std::string expected = outcomeOf([&] {
                std::string out;
                referenceWrite(out, value, safeIntegersOnly);
                return out;
            });
            if (safeIntegersOnly) {
                EXPECT_EQ(outcomeOf([&] { return canonicalOfflineJson(value); }), expected);
                EXPECT_EQ(outcomeOf([&] { return canonicalOfflineJson(value, reused); }), expected);
                EXPECT_EQ(outcomeOf([&] { return canonicalOfflineJson(ordered); }), expected);
            } else {
                EXPECT_EQ(outcomeOf([&] { return canonicalJson(value); }), expected);
                EXPECT_EQ(outcomeOf([&] { return canonicalJson(value, reused); }), expected);
                EXPECT_EQ(outcomeOf([&] { return canonicalJson(ordered); }), expected);
            }
        }
    }
}

TEST(CanonicalJsonReference, MixedPlaneKeysSortByCodeUnitsNotBytes) {
    // In UTF-8 bytes U+E000 comes before U+1F600; in UTF-16 code units 0xD83D comes first.
    const json keys = {{"\xEE\x80\x80", 1}, {"\xF0\x9F\x98\x80", 2}, {"a", 3}};
    ASSERT_EQ(keys.begin().key(), "a");
    ASSERT_EQ(std::next(keys.begin()).key(), "\xEE\x80\x80");
    EXPECT_EQ(canonicalOfflineJson(keys), "{\"a\":3,\"\xF0\x9F\x98\x80\":2,\"\xEE\x80\x80\":1}");
    EXPECT_EQ(canonicalOfflineJson(json{{"outer", keys}}),
              "{\"outer\":{\"a\":3,\"\xF0\x9F\x98\x80\":2,\"\xEE\x80\x80\":1}}");
}

TEST(CanonicalJsonReference, ReusedBufferHoldsOnlyTheLatestText) {
    CanonicalJsonBuffer buffer;
    const std::string longText(100000, 'q');
    EXPECT_EQ(canonicalOfflineJson(json{{"s", longText}}, buffer), "{\"s\":\"" + longText + "\"}");
    EXPECT_GE(buffer.capacity(), longText.size());
    EXPECT_EQ(canonicalOfflineJson(json{{"a", 1}}, buffer), "{\"a\":1}");
    EXPECT_EQ(buffer.text(), "{\"a\":1}");
    EXPECT_EQ(outcomeOf([&] {
                  return canonicalOfflineJson(json{{"n", 0.5}}, buffer);
              }),
              "failure: Offline canonical numbers must be finite safe integers.");
    EXPECT_EQ(canonicalOfflineJson(json{{"b", true}}, buffer), "{\"b\":true}");
    buffer.release();
    EXPECT_EQ(buffer.capacity(), 0u);
    EXPECT_EQ(canonicalOfflineJson(json::array({"x"}), buffer), "[\"x\"]");
}
