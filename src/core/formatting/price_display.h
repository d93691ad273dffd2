#pragma once

#include <nlohmann/json_fwd.hpp>

#include <QString>

#include <cstdint>
#include <optional>

namespace norvek::core {

// How the branch wants amounts shown. Arrives with the back office's general settings and is
// held process-wide; an instance never changes, a new one replaces it whole.
struct PriceDisplayPreferences {
    QString defaultCurrency = QStringLiteral("ZAR");          // three upper-case letters
    QString priceDecimalSeparator = QStringLiteral(",");      // "." or ","
    QString priceGroupSeparator = QStringLiteral("space");    // "comma", "space" or "none"
    QString priceCurrencyDisplay = QStringLiteral("symbol");  // "code" or "symbol"

    // The text written between digit groups: ",", a space, or nothing.
    QString groupSeparatorText() const;

    // The preferences in force. Read and replaced on the main event loop only.
    static PriceDisplayPreferences current();
    static void setCurrent(PriceDisplayPreferences preferences);

    // Takes the four display values from `data["generalSettings"]`; each missing or unaccepted
    // value keeps the one in force. Without a "generalSettings" object nothing changes.
    static void applySnapshotData(const nlohmann::json& data);

    bool operator==(const PriceDisplayPreferences&) const = default;
};

// Display text of an amount in major units, always two decimals ("R 1 234,50").
// `currency` counts only when it is three letters; otherwise the default currency is used.
QString formatPosMoney(std::optional<double> amount, const QString& currency = {},
                       const PriceDisplayPreferences& preferences = PriceDisplayPreferences::current());

// Display text of an amount in minor units carrying `storageScale` decimals (0 to 6; any other
// scale throws FormatError "Unsupported currency storage scale.").
QString formatPosMinor(std::int64_t minor, const QString& currency = {}, int storageScale = 2,
                       const PriceDisplayPreferences& preferences = PriceDisplayPreferences::current());

// Plain text of an amount in minor units for an input field: no grouping, no currency.
QString formatPosEditableMinor(std::int64_t minor, int storageScale = 2,
                               const PriceDisplayPreferences& preferences = PriceDisplayPreferences::current());

// What an operator typed, in minor units of `storageScale` decimals; none when not accepted.
// Both "." and "," are decimal marks; spaces anywhere are ignored.
std::optional<std::int64_t> parsePosMoneyToMinor(const QString& text, int storageScale = 2);

// Display text of a keypad entry, whose decimal mark is always ".".
QString formatPosKeypadMoney(const QString& keypadText, const QString& currency = {},
                             const PriceDisplayPreferences& preferences = PriceDisplayPreferences::current());

// "Price *" with "zar" gives "Price (ZAR) *"; an earlier "(XXX)" suffix is replaced.
QString posMoneyFieldLabel(const QString& label, const QString& currencyCode);

// The currency's symbol, or its trimmed upper-case code when it has none.
QString posCurrencySymbol(const QString& currencyCode);

}  // namespace norvek::core
