#include "features/inventory/domain/catalog/stock_quantity.h"

#include <gmpxx.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace norvek::inventory {
namespace {

using Wide = unsigned __int128;

constexpr std::string_view kNotFinite = "Enter a finite stock quantity.";
constexpr std::string_view kEvidenceNotFinite = "Stock quantity must be finite.";
constexpr std::string_view kInconsistent = "Stock quantity evidence is inconsistent.";
constexpr std::string_view kPrecisionUnavailable = "Stock quantity precision is unavailable.";

// 10^0 .. 10^38, every power that fits the unsigned 128-bit range.
constexpr std::array<Wide, 39> kPowersOfTen = [] {
    std::array<Wide, 39> powers{};
    Wide p = 1;
    for (auto& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool allDigits(std::string_view text) {
    for (char c : text)
        if (!isDigit(c)) return false;
    return !text.empty();
}

std::string wideText(Wide value) {
    if (value == 0) return "0";
    std::string out;
    while (value != 0) {
        out.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    }
    return {out.rbegin(), out.rend()};
}

Wide magnitude(__int128 value) { return value < 0 ? Wide(0) - Wide(value) : Wide(value); }

StockTicks withSign(Wide value, bool negative) {
    if (value > Wide(std::numeric_limits<__int128>::max())) throw std::overflow_error("stock ticks out of range");
    return negative ? -static_cast<StockTicks>(value) : static_cast<StockTicks>(value);
}

// Digits and point of whole and fraction, as ticks; none when they overflow 128 bits.
std::optional<StockTicks> ticksOfDigits(std::string_view whole, std::string_view fraction) {
    Wide ticks = 0;
    for (char c : whole) {
        if (ticks > (~Wide(0) - 9) / 10) return std::nullopt;
        ticks = ticks * 10 + Wide(c - '0');
    }
    if (ticks > (~Wide(0)) / Wide(kTicksPerStockUnit)) return std::nullopt;
    ticks *= Wide(kTicksPerStockUnit);
    Wide fractionTicks = 0;
    for (std::size_t i = 0; i < std::size_t(kStockDecimalPlaces); ++i)
        fractionTicks = fractionTicks * 10 + Wide(i < fraction.size() ? fraction[i] - '0' : 0);
    ticks += fractionTicks;
    if (ticks > Wide(std::numeric_limits<__int128>::max())) return std::nullopt;
    return static_cast<StockTicks>(ticks);
}

double ticksToNumber(StockTicks ticks) {
    // Through text so the conversion rounds to nearest, as the platform's does.
    const std::string digits = (ticks < 0 ? "-" : "") + wideText(magnitude(ticks));
    return std::strtod(digits.c_str(), nullptr) / 1e12;
}

}  // namespace

std::optional<double> readLenientNumber(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return std::nullopt;
    bool negative = false;
    std::string_view body = text;
    if (body.front() == '+' || body.front() == '-') {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body == "Infinity") return negative ? -HUGE_VAL : HUGE_VAL;
    if (body == "NaN") return std::nan("");
    if (body.empty() || !(isDigit(body.front()) || body.front() == '.')) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (end != body.data() + body.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone on overflow or underflow; the platform gives infinity or zero.
        value = std::strtod(std::string(body).c_str(), nullptr);
    } else if (ec != std::errc{}) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

DecimalParts decimalParts(double value) {
    if (!std::isfinite(value)) throw StockQuantityStateError(std::string(kNotFinite));
    std::array<char, 40> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    const auto e = text.find('e');
    const std::string_view mantissa = text.substr(0, e);
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    Wide digits = 0;
    int count = 0;
    for (char c : mantissa) {
        if (c == '.') continue;
        digits = digits * 10 + Wide(c - '0');
        ++count;
    }
    int scale = count - 1 - exponent;
    const double size = std::fabs(value);
    const bool plain = size == 0 || (size >= 1e-6 && size < 1e21);
    if (plain && scale <= 0) {
        // A whole number is written with ".0": its digits gain one zero and the scale is 1.
        digits *= kPowersOfTen[static_cast<std::size_t>(-scale) + 1];
        scale = 1;
    }
    return {negative ? -static_cast<__int128>(digits) : static_cast<__int128>(digits), scale};
}

StockTicks quantizedStock(__int128 digits, int scale) {
    const bool negative = digits < 0;
    const Wide size = magnitude(digits);
    if (scale <= kStockDecimalPlaces) {
        const int shift = kStockDecimalPlaces - scale;
        if (shift >= int(kPowersOfTen.size())) {
            if (size == 0) return 0;
            throw std::overflow_error("stock ticks out of range");
        }
        Wide out = 0;
        if (__builtin_mul_overflow(size, kPowersOfTen[std::size_t(shift)], &out))
            throw std::overflow_error("stock ticks out of range");
        return withSign(out, negative);
    }
    const int shift = scale - kStockDecimalPlaces;
    // Any 128-bit magnitude is below half of 10^39: finer than half a tick.
    if (shift >= int(kPowersOfTen.size())) return 0;
    const Wide divisor = kPowersOfTen[std::size_t(shift)];
    Wide sum = 0;
    if (__builtin_add_overflow(size, divisor / 2, &sum)) {
        return withSign(size / divisor + (size % divisor >= divisor - divisor / 2 ? 1 : 0), negative);
    }
    return withSign(sum / divisor, negative);
}

double quantizeStockQuantity(double value) {
    const DecimalParts parts = decimalParts(value);
    // From 1e21 up a number is whole and its ticks overflow a double: rounding leaves it as it is.
    if (parts.scale < 0) return value;
    return ticksToNumber(quantizedStock(parts.digits, parts.scale));
}

std::string stockQuantityTicksText(StockTicks ticks) {
    const Wide size = magnitude(ticks);
    std::string text = ticks < 0 ? "-" : "";
    text += wideText(size / Wide(kTicksPerStockUnit));
    std::string fraction = wideText(size % Wide(kTicksPerStockUnit));
    fraction.insert(0, std::size_t(kStockDecimalPlaces) - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

std::string stockTickText(StockTicks ticks) {
    std::string digits = wideText(magnitude(ticks));
    if (digits.size() < 13) digits.insert(0, 13 - digits.size(), '0');
    const std::size_t split = digits.size() - std::size_t(kStockDecimalPlaces);
    std::string fraction = digits.substr(split);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return (ticks < 0 ? "-" : "") + digits.substr(0, split) + (fraction.empty() ? "" : "." + fraction);
}

StockTicks stockQuantityEvidenceTicks(double value, std::optional<std::string_view> evidence) {
    if (!std::isfinite(value)) throw StockQuantityStateError(std::string(kEvidenceNotFinite));
    std::string written;
    if (!evidence) {
        // The platform writes 1e21 and above with an exponent, which no evidence may carry.
        if (std::fabs(value) >= 1e21) throw StockQuantityStateError(std::string(kPrecisionUnavailable));
        std::array<char, 64> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                          kStockDecimalPlaces);
        written.assign(buffer.data(), result.ptr);
        while (written.back() == '0') written.pop_back();
        if (written.back() == '.') written.pop_back();
        evidence = written;
    }
    const auto read = readLenientNumber(*evidence);
    if (!read || *read != value) throw StockQuantityStateError(std::string(kInconsistent));
    std::string_view text = *evidence;
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    const bool wellFormed = allDigits(whole) && (point == std::string_view::npos ||
                                                 (allDigits(fraction) && fraction.size() <= kStockDecimalPlaces));
    if (!wellFormed) throw StockQuantityStateError(std::string(kPrecisionUnavailable));
    const auto ticks = ticksOfDigits(whole, fraction);
    if (!ticks) throw StockQuantityStateError(std::string(kPrecisionUnavailable));
    return negative ? -*ticks : *ticks;
}

StockTicks stockQuantityMultiplyTicks(StockTicks a, StockTicks b) {
    const bool negative = (a < 0) != (b < 0);
    Wide product = 0;
    if (!__builtin_mul_overflow(magnitude(a), magnitude(b), &product) &&
        product <= ~Wide(0) - Wide(kTicksPerStockUnit / 2)) {
        return withSign((product + Wide(kTicksPerStockUnit / 2)) / Wide(kTicksPerStockUnit), negative && product != 0);
    }
    mpz_class wide(wideText(magnitude(a)));
    wide *= mpz_class(wideText(magnitude(b)));
    wide += mpz_class(wideText(Wide(kTicksPerStockUnit / 2)));
    wide /= mpz_class(wideText(Wide(kTicksPerStockUnit)));
    Wide out = 0;
    for (char c : wide.get_str()) out = out * 10 + Wide(c - '0');
    return withSign(out, negative);
}

std::optional<double> parseStockQuantity(std::string_view text, bool allowZero, int decimalPlaces) {
    text = trimmed(text);
    const auto separator = text.find_first_of(".,");
    const std::string_view whole = text.substr(0, separator);
    if (!allDigits(whole)) return std::nullopt;
    if (separator != std::string_view::npos) {
        const std::string_view fraction = text.substr(separator + 1);
        if (!allDigits(fraction) || fraction.size() > std::size_t(std::max(decimalPlaces, 0))) return std::nullopt;
    }
    std::string normal(text);
    if (separator != std::string_view::npos) normal[separator] = '.';
    const auto value = readLenientNumber(normal);
    if (!value || !std::isfinite(*value) || *value > kLargestEnteredStockQuantity) return std::nullopt;
    if (allowZero ? *value < 0 : *value <= 0) return std::nullopt;
    return value;
}

std::optional<StockTicks> stockQuantityProduct(double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b)) return std::nullopt;
    if (a < 0 || a > kLargestEnteredStockQuantity || b <= 0 || b > kLargestEnteredStockQuantity) return std::nullopt;
    const DecimalParts pa = decimalParts(a);
    const DecimalParts pb = decimalParts(b);
    const StockTicks ticks = quantizedStock(pa.digits * pb.digits, pa.scale + pb.scale);
    if (a > 0 && ticks == 0) return std::nullopt;
    return ticks;
}

std::optional<double> exactStockQuantityProduct(double a, double b) {
    const auto ticks = stockQuantityProduct(a, b);
    if (!ticks || *ticks < 1 || *ticks > kLargestExactProductTicks) return std::nullopt;
    return ticksToNumber(*ticks);
}

bool isStockQuantityProductRepresentable(double a, double b) {
    const auto ticks = stockQuantityProduct(a, b);
    return ticks && *ticks <= kLargestRepresentableStockTicks;
}

std::optional<ExactStockProduct> exactStockQuantityEvidenceProduct(std::string_view a, std::string_view b) {
    const auto factorTicks = [](std::string_view text) -> std::optional<StockTicks> {
        text = trimmed(text);
        const auto point = text.find('.');
        const std::string_view whole = text.substr(0, point);
        const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
        if (!allDigits(whole)) return std::nullopt;
        if (point != std::string_view::npos && (!allDigits(fraction) || fraction.size() > kStockDecimalPlaces))
            return std::nullopt;
        const auto ticks = ticksOfDigits(whole, fraction);
        if (!ticks || *ticks < 1 || *ticks > kLargestExactProductTicks) return std::nullopt;
        return ticks;
    };
    const auto ta = factorTicks(a);
    const auto tb = factorTicks(b);
    if (!ta || !tb) return std::nullopt;
    const StockTicks product = stockQuantityMultiplyTicks(*ta, *tb);
    if (product == 0 || product > kLargestExactProductTicks) return std::nullopt;
    std::string text = stockQuantityTicksText(product);
    const double value = *readLenientNumber(text);
    return ExactStockProduct{std::move(text), value};
}

std::string shortestNumberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    const double size = std::fabs(value);
    std::array<char, 400> buffer{};
    const bool plain = size == 0 || (size >= 1e-6 && size < 1e21);
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    std::string text(buffer.data(), result.ptr);
    if (plain) {
        if (text.find('.') == std::string::npos) text += ".0";
        return text;
    }
    // 1.5e-07 -> 1.5e-7, 1e+21 stays with its sign.
    const auto e = text.find('e');
    std::string exponent = text.substr(e + 2);
    while (exponent.size() > 1 && exponent.front() == '0') exponent.erase(0, 1);
    return text.substr(0, e + 2) + exponent;
}

}  // namespace norvek::inventory
