#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace norvek::ds {

// The edit filter of money fields: only the characters of an amount (digits, point, comma,
// white space, minus) get through. Reading the amount is left to the screen.
class PosMoneyTextInputFormatter {
public:
    static bool accepts(const QString& text);
    // The text of an edit: the new text when accepted, else the previous one.
    static QString filter(const QString& previous, const QString& next) { return accepts(next) ? next : previous; }

    // What the money field hands on: an amount in minor units of `storageScale` decimals, or
    // none. Never a non-finite number: "NaN", "Infinity" and "1e999" are not amounts.
    static std::optional<std::int64_t> amountMinor(const QString& text, int storageScale = 2);
};

}  // namespace norvek::ds
