#pragma once

#include <QString>

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace norvek::core {

// An exact decimal to be exported as a number: an optional minus, no leading zeros, at most 12
// decimals after a "." ("-0.250"). Any other text throws FormatError "Invalid exact CSV decimal.".
class SpreadsheetCsvDecimal {
public:
    explicit SpreadsheetCsvDecimal(const QString& text);

    const QString& text() const { return text_; }
    QString toString() const { return text_; }

    bool operator==(const SpreadsheetCsvDecimal&) const = default;

private:
    QString text_;
};

// One value of an exported cell: none, a text, a number or an exact decimal.
class SpreadsheetCsvValue {
public:
    SpreadsheetCsvValue() = default;  // none
    SpreadsheetCsvValue(std::nullopt_t) {}
    SpreadsheetCsvValue(const QString& text) : text_(text) {}
    SpreadsheetCsvValue(const char* utf8) : text_(QString::fromUtf8(utf8)) {}
    SpreadsheetCsvValue(const std::string& utf8) : text_(QString::fromStdString(utf8)) {}
    SpreadsheetCsvValue(std::string_view utf8) : text_(QString::fromUtf8(utf8.data(), qsizetype(utf8.size()))) {}
    SpreadsheetCsvValue(bool value) : text_(value ? QStringLiteral("true") : QStringLiteral("false")) {}
    SpreadsheetCsvValue(const SpreadsheetCsvDecimal& decimal) : text_(decimal.text()), number_(true) {}
    template <std::signed_integral T>
    requires(!std::same_as<T, bool>) SpreadsheetCsvValue(T value)
        : SpreadsheetCsvValue(static_cast<long long>(value), Integer{}) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) SpreadsheetCsvValue(T value)
        : SpreadsheetCsvValue(static_cast<unsigned long long>(value), Integer{}) {}
    template <std::floating_point T>
    SpreadsheetCsvValue(T value) : SpreadsheetCsvValue(static_cast<double>(value), Real{}) {}
    template <class T>
    SpreadsheetCsvValue(const std::optional<T>& value) {
        if (value) {
            *this = SpreadsheetCsvValue(*value);
        }
    }

    // The value's text form; empty for none.
    const QString& text() const { return text_; }
    // Numbers and exact decimals are left as they are by the formula guard.
    bool isNumber() const { return number_; }

private:
    struct Integer {};
    struct Real {};
    SpreadsheetCsvValue(long long value, Integer);
    SpreadsheetCsvValue(unsigned long long value, Integer);
    SpreadsheetCsvValue(double value, Real);

    QString text_;
    bool number_ = false;
};

// One quoted CSV cell. A text that a spreadsheet would run as a formula (first non-blank
// character "=", "+", "-" or "@") is prefixed with "'"; numbers never are.
QString spreadsheetSafeCsvCell(const SpreadsheetCsvValue& value);

}  // namespace norvek::core
