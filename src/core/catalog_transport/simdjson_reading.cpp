#include "core/catalog_transport/simdjson_reading.h"

#include <string>

#include "core/common/pos_exception.h"

namespace norvek::catalog {

namespace {

static_assert(kJsonTextPadding >= simdjson::SIMDJSON_PADDING);

// Texts up to this size are copied into the thread's own padded buffer; larger unpadded texts get
// a copy of their own, so that one big document does not pin its size on the thread.
constexpr std::size_t kKeptCopy = std::size_t{1} << 20;

[[noreturn]] void invalidJson() { throw core::FormatError(std::string(kInvalidJsonMessage)); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the digits (no sign, no leading zero) stay within the 64-bit range the parser takes as an
// integer: up to 2^63 for a negative number, 2^64 - 1 otherwise.
bool fitsIntegerRange(std::string_view digits, bool negative) {
    const std::string_view limit = negative ? "9223372036854775808" : "18446744073709551615";
    if (digits.size() != limit.size()) return digits.size() < limit.size();
    return digits <= limit;
}

// The text with ".0" after every integer literal beyond the 64-bit range, which the parser refuses
// but the rules read as a double; empty when there is none.
std::string withBigIntegersAsDoubles(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                i += 2;
                continue;
            }
            if (c == '"') inString = false;
            ++i;
            continue;
        }
        if (c == '"') {
            inString = true;
            ++i;
            continue;
        }
        if (c != '-' && !isDigit(c)) {
            ++i;
            continue;
        }
        const bool negative = c == '-';
        if (negative) ++i;
        const auto digitsStart = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        const bool integerLiteral = i == text.size() || (text[i] != '.' && text[i] != 'e' && text[i] != 'E');
        const auto digits = text.substr(digitsStart, i - digitsStart);
        if (integerLiteral && !digits.empty() && digits[0] != '0' && !fitsIntegerRange(digits, negative)) {
            out.append(text.substr(copied, i - copied));
            out.append(".0");
            copied = i;
        }
        // The rest of a number with a fraction or an exponent is never an integer literal.
        while (i < text.size() && (isDigit(text[i]) || text[i] == '.' || text[i] == 'e' || text[i] == 'E' ||
                                   text[i] == '+' || text[i] == '-'))
            ++i;
    }
    if (copied == 0) return {};
    out.append(text.substr(copied));
    return out;
}

simdjson::dom::parser& threadParser() {
    thread_local simdjson::dom::parser parser;
    return parser;
}

simdjson::error_code parseInto(simdjson::dom::element& element, JsonText text) {
    auto& parser = threadParser();
    if (text.padded) return parser.parse(text.text.data(), text.text.size(), false).get(element);
    if (text.text.size() > kKeptCopy) return parser.parse(text.text.data(), text.text.size(), true).get(element);
    thread_local std::string copy;
    if (copy.capacity() < text.text.size() + kJsonTextPadding) copy.reserve(text.text.size() + kJsonTextPadding);
    copy.assign(text.text);
    return parser.parse(copy.data(), copy.size(), false).get(element);
}

}  // namespace

std::string paddedJsonText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + kJsonTextPadding);
    out.assign(text);
    return out;
}

simdjson::dom::element parseJsonText(JsonText text) {
    simdjson::dom::element element;
    const auto error = parseInto(element, text);
    if (!error) return element;
    if (error != simdjson::NUMBER_ERROR) invalidJson();
    const auto rewritten = withBigIntegersAsDoubles(text.text);
    if (rewritten.empty()) invalidJson();
    if (parseInto(element, paddedJsonText(rewritten))) invalidJson();
    return element;
}

const simdjson::dom::document& parsedDocument() { return threadParser().doc; }

JsonData scalarOf(simdjson::dom::element element) {
    using simdjson::dom::element_type;
    switch (element.type()) {
    case element_type::NULL_VALUE: return nullptr;
    case element_type::BOOL: return bool(element.get_bool().value_unsafe());
    case element_type::INT64: return element.get_int64().value_unsafe();
    case element_type::UINT64: return static_cast<double>(element.get_uint64().value_unsafe());
    case element_type::DOUBLE: return element.get_double().value_unsafe();
    case element_type::STRING: return std::string(element.get_string().value_unsafe());
    default: return nullptr;
    }
}

}  // namespace norvek::catalog
