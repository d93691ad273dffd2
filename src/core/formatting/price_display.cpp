#include "core/formatting/price_display.h"

#include "core/common/pos_exception.h"

#include <nlohmann/json.hpp>

#include <QRegularExpression>

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace norvek::core {

namespace {

constexpr int kMaxStorageScale = 6;
constexpr std::uint64_t kMaxSafeInteger = 9007199254740991ULL;  // 2^53 - 1

struct CurrencySymbol {
    std::string_view code;
    const char* symbol;  // UTF-8
};

constexpr std::array<CurrencySymbol, 23> kCurrencySymbols{{
    {"AUD", "A$"},  {"BRL", "R$"},     {"CAD", "CA$"},    {"CNY", "CN\u00a5"}, {"EUR", "\u20ac"}, {"GBP", "\u00a3"},
    {"HKD", "HK$"}, {"ILS", "\u20aa"}, {"INR", "\u20b9"}, {"JPY", "JP\u00a5"}, {"KRW", "\u20a9"}, {"MXN", "MX$"},
    {"NZD", "NZ$"}, {"PHP", "\u20b1"}, {"TWD", "NT$"},    {"USD", "US$"},      {"VND", "\u20ab"}, {"XAF", "FCFA"},
    {"XCD", "EC$"}, {"XCG", "Cg."},    {"XOF", "F CFA"},  {"XPF", "CFPF"},     {"ZAR", "R"},
}};

PriceDisplayPreferences& currentPreferences() {
    static PriceDisplayPreferences preferences;
    return preferences;
}

bool isCurrencyCode(const QString& code) {
    if (code.size() != 3) {
        return false;
    }
    for (QChar c : code) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z')) {
            return false;
        }
    }
    return true;
}

// The given currency when it is three letters (any case, surrounding space allowed), else the
// branch's default.
QString normalizeCurrency(const QString& currency, const PriceDisplayPreferences& preferences) {
    const QString code = currency.trimmed().toUpper();
    return isCurrencyCode(code) ? code : preferences.defaultCurrency;
}

QString symbolOf(const QString& code) {
    const QByteArray key = code.toUtf8();
    for (const auto& entry : kCurrencySymbols) {
        if (std::string_view(key.constData(), static_cast<std::size_t>(key.size())) == entry.code) {
            return QString::fromUtf8(entry.symbol);
        }
    }
    return code;
}

QString currencyPrefix(const QString& currency, const PriceDisplayPreferences& preferences) {
    const QString code = currency.trimmed().toUpper();
    return preferences.priceCurrencyDisplay == QLatin1String("code") ? code : symbolOf(code);
}

QString grouped(const QString& digits, const QString& separator) {
    if (separator.isEmpty()) {
        return digits;
    }
    QString out;
    out.reserve(digits.size() + digits.size() / 3 * separator.size());
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) {
            out += separator;
        }
        out += digits[i];
    }
    return out;
}

void checkScale(int storageScale) {
    if (storageScale < 0 || storageScale > kMaxStorageScale) {
        throw FormatError("Unsupported currency storage scale.");
    }
}

QString unsignedDigits(std::uint64_t value) { return QString::number(static_cast<qulonglong>(value)); }

// |minor| without overflow for the most negative value.
std::uint64_t magnitude(std::int64_t value) {
    return value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// Whole part and decimals of a minor amount, padded so the whole part has at least one digit.
std::pair<QString, QString> splitMinor(std::uint64_t magnitude, int storageScale) {
    QString digits = unsignedDigits(magnitude);
    if (digits.size() < storageScale + 1) {
        digits = QString(storageScale + 1 - digits.size(), QLatin1Char('0')) + digits;
    }
    return {digits.left(digits.size() - storageScale), digits.right(storageScale)};
}

// The absolute value of `amount` as whole part and two decimals: the nearest hundredth of the
// stored binary value, ties going to the larger. printf would send ties to even and would
// round from the decimal reading rather than the stored value, so this is worked out exactly
// from the double's mantissa and exponent.
std::pair<QString, QString> twoDecimals(double amount) {
    const double v = std::fabs(amount);
    if (!std::isfinite(v) || v == 0) {
        return {QStringLiteral("0"), QStringLiteral("00")};
    }
    int exponent = 0;
    const double fraction = std::frexp(v, &exponent);  // v = fraction * 2^exponent, fraction in [0.5, 1)
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - exponent;  // v = mantissa / 2^shift
    if (shift <= 0) {
        // A whole number: print it exactly.
        std::array<char, 400> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::fixed, 0);
        return {QString::fromLatin1(buffer.data(), result.ptr - buffer.data()), QStringLiteral("00")};
    }
    // Hundredths: mantissa * 100 / 2^shift; mantissa * 100 < 2^60 fits.
    const std::uint64_t scaled = mantissa * 100;
    std::uint64_t hundredths = 0;
    if (shift < 62) {
        hundredths = scaled >> shift;
        const std::uint64_t remainder = scaled & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        if (remainder >= half) {
            ++hundredths;
        }
    }
    // else: below half a hundredth, rounds to zero.
    return {unsignedDigits(hundredths / 100), QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'))};
}

}  // namespace

QString PriceDisplayPreferences::groupSeparatorText() const {
    if (priceGroupSeparator == QLatin1String("comma")) {
        return QStringLiteral(",");
    }
    if (priceGroupSeparator == QLatin1String("none")) {
        return {};
    }
    return QStringLiteral(" ");
}

PriceDisplayPreferences PriceDisplayPreferences::current() { return currentPreferences(); }

void PriceDisplayPreferences::setCurrent(PriceDisplayPreferences preferences) {
    currentPreferences() = std::move(preferences);
}

void PriceDisplayPreferences::applySnapshotData(const nlohmann::json& data) {
    if (!data.is_object()) {
        return;
    }
    const auto settings = data.find("generalSettings");
    if (settings == data.end() || !settings->is_object()) {
        return;
    }
    PriceDisplayPreferences next = current();
    const auto text = [&](const char* key) -> std::optional<QString> {
        const auto it = settings->find(key);
        if (it == settings->end() || !it->is_string()) {
            return std::nullopt;
        }
        return QString::fromStdString(it->get<std::string>());
    };
    const auto oneOf = [](const std::optional<QString>& value, std::initializer_list<const char*> accepted) {
        if (!value) {
            return false;
        }
        for (const char* a : accepted) {
            if (*value == QLatin1String(a)) {
                return true;
            }
        }
        return false;
    };
    if (const auto currency = text("defaultCurrency")) {
        const QString code = currency->trimmed().toUpper();
        if (isCurrencyCode(code)) {
            next.defaultCurrency = code;
        }
    }
    if (const auto v = text("priceDecimalSeparator"); oneOf(v, {".", ","})) {
        next.priceDecimalSeparator = *v;
    }
    if (const auto v = text("priceGroupSeparator"); oneOf(v, {"comma", "space", "none"})) {
        next.priceGroupSeparator = *v;
    }
    if (const auto v = text("priceCurrencyDisplay"); oneOf(v, {"code", "symbol"})) {
        next.priceCurrencyDisplay = *v;
    }
    setCurrent(std::move(next));
}

QString formatPosMoney(std::optional<double> amount, const QString& currency,
                       const PriceDisplayPreferences& preferences) {
    const double value = amount.value_or(0.0);
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const auto [whole, decimals] = twoDecimals(value);
    return sign + currencyPrefix(normalizeCurrency(currency, preferences), preferences) + QLatin1Char(' ') +
           grouped(whole, preferences.groupSeparatorText()) + preferences.priceDecimalSeparator + decimals;
}

QString formatPosMinor(std::int64_t minor, const QString& currency, int storageScale,
                       const PriceDisplayPreferences& preferences) {
    checkScale(storageScale);
    const QString sign = minor < 0 ? QStringLiteral("-") : QString();
    const auto [whole, decimals] = splitMinor(magnitude(minor), storageScale);
    QString text = sign + currencyPrefix(normalizeCurrency(currency, preferences), preferences) + QLatin1Char(' ') +
                   grouped(whole, preferences.groupSeparatorText());
    if (storageScale > 0) {
        text += preferences.priceDecimalSeparator + decimals;
    }
    return text;
}

QString formatPosEditableMinor(std::int64_t minor, int storageScale, const PriceDisplayPreferences& preferences) {
    checkScale(storageScale);
    const QString sign = minor < 0 ? QStringLiteral("-") : QString();
    const auto [whole, decimals] = splitMinor(magnitude(minor), storageScale);
    return storageScale > 0 ? sign + whole + preferences.priceDecimalSeparator + decimals : sign + whole;
}

std::optional<std::int64_t> parsePosMoneyToMinor(const QString& text, int storageScale) {
    if (storageScale < 0 || storageScale > kMaxStorageScale) {
        return std::nullopt;
    }
    QString rest = text.trimmed();
    rest.remove(QLatin1Char(' '));
    if (rest.isEmpty()) {
        return std::nullopt;
    }
    const bool negative = rest.startsWith(QLatin1Char('-'));
    if (negative) {
        rest.remove(0, 1);
    }
    const QString pattern = storageScale == 0 ? QStringLiteral("^[0-9]+\\z")
                                              : QStringLiteral("^[0-9]+(?:[.,][0-9]{1,%1})?\\z").arg(storageScale);
    if (!QRegularExpression(pattern).match(rest).hasMatch()) {
        return std::nullopt;
    }
    const qsizetype mark = std::max(rest.lastIndexOf(QLatin1Char('.')), rest.lastIndexOf(QLatin1Char(',')));
    QString whole = mark < 0 ? rest : rest.left(mark);
    QString decimals = mark < 0 ? QString() : rest.mid(mark + 1);
    decimals = decimals.leftJustified(storageScale, QLatin1Char('0'));
    bool ok = false;
    const qulonglong value = (whole + decimals).toULongLong(&ok);
    if (!ok || value > kMaxSafeInteger) {
        return std::nullopt;
    }
    const auto minor = static_cast<std::int64_t>(value);
    return negative ? -minor : minor;
}

QString formatPosKeypadMoney(const QString& keypadText, const QString& currency,
                             const PriceDisplayPreferences& preferences) {
    QString amount = keypadText;
    amount.replace(QLatin1Char('.'), preferences.priceDecimalSeparator);
    return currencyPrefix(normalizeCurrency(currency, preferences), preferences) + QLatin1Char(' ') + amount;
}

QString posMoneyFieldLabel(const QString& label, const QString& currencyCode) {
    static const QRegularExpression kCurrencySuffix(QStringLiteral("\\s+\\([A-Z]{3}\\)\\z"),
                                                    QRegularExpression::UseUnicodePropertiesOption);
    static const QString kRequiredMark = QStringLiteral(" *");
    QString base = label;
    const bool required = base.endsWith(kRequiredMark);
    if (required) {
        base.chop(kRequiredMark.size());
    }
    const auto suffix = kCurrencySuffix.match(base);
    if (suffix.hasMatch()) {
        base.truncate(suffix.capturedStart());
    }
    return base + QStringLiteral(" (") + currencyCode.trimmed().toUpper() + QLatin1Char(')') +
           (required ? kRequiredMark : QString());
}

QString posCurrencySymbol(const QString& currencyCode) { return symbolOf(currencyCode.trimmed().toUpper()); }

}  // namespace norvek::core
