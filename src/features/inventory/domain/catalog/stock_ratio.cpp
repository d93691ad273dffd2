#include "features/inventory/domain/catalog/stock_ratio.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace norvek::inventory {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

mpz_class powerOfTen(unsigned long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

mpz_class wideInteger(__int128 value) {
    const bool negative = value < 0;
    unsigned __int128 size = negative ? (unsigned __int128)0 - (unsigned __int128)value : (unsigned __int128)value;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(size % 10)));
        size /= 10;
    } while (size != 0);
    mpz_class out(digits, 10);
    return negative ? mpz_class(-out) : out;
}

// D / 10^S, or D x 10^-S over 1 when the scale is negative.
StockRatio fromParts(mpz_class digits, long scale) {
    if (scale >= 0) return {std::move(digits), powerOfTen(static_cast<unsigned long>(scale))};
    return {digits * powerOfTen(static_cast<unsigned long>(-scale)), mpz_class(1)};
}

}  // namespace

StockRatio::StockRatio(mpz_class numerator, mpz_class denominator)
    : numerator_(std::move(numerator)), denominator_(std::move(denominator)) {}

std::optional<StockRatio> StockRatio::parse(std::string_view text) {
    std::size_t i = 0;
    std::string digits;
    if (i < text.size() && text[i] == '-') digits.push_back(text[i++]);
    const std::size_t wholeStart = i;
    while (i < text.size() && isDigit(text[i])) digits.push_back(text[i++]);
    if (i == wholeStart) return std::nullopt;
    long fractionDigits = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        const std::size_t fractionStart = i;
        while (i < text.size() && isDigit(text[i])) digits.push_back(text[i++]);
        fractionDigits = static_cast<long>(i - fractionStart);
        if (fractionDigits == 0) return std::nullopt;
    }
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        const std::size_t exponentStart = i;
        while (i < text.size() && isDigit(text[i])) {
            // A longer exponent than this names no stock quantity; refuse it rather than allocate.
            if (exponent > 100'000) return std::nullopt;
            exponent = exponent * 10 + (text[i++] - '0');
        }
        if (i == exponentStart) return std::nullopt;
        if (negative) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;
    return fromParts(mpz_class(digits, 10), fractionDigits - exponent);
}

StockRatio StockRatio::ofNumber(double value) {
    const DecimalParts parts = decimalParts(value);
    return fromParts(wideInteger(parts.digits), parts.scale);
}

StockRatio StockRatio::multiply(const StockRatio& other) const {
    return {numerator_ * other.numerator_, denominator_ * other.denominator_};
}

StockRatio StockRatio::divide(const StockRatio& other) const {
    return {numerator_ * other.denominator_, denominator_ * other.numerator_};
}

bool StockRatio::absGreaterThan(const StockRatio& other) const {
    return mpz_class(abs(numerator_) * other.denominator_) > mpz_class(abs(other.numerator_) * denominator_);
}

StockTicks StockRatio::stockTicks() const {
    const mpz_class twice = 2 * denominator_;
    const mpz_class size = (2 * abs(numerator_) * mpz_class(1'000'000'000'000L) + denominator_) / twice;
    unsigned __int128 out = 0;
    for (char c : size.get_str()) {
        if (out > (std::numeric_limits<__int128>::max() - 9) / 10)
            throw std::overflow_error("stock ticks out of range");
        out = out * 10 + static_cast<unsigned>(c - '0');
    }
    const auto ticks = static_cast<StockTicks>(out);
    return numerator_ < 0 ? -ticks : ticks;
}

}  // namespace norvek::inventory
