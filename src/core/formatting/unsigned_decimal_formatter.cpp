#include "core/formatting/unsigned_decimal_formatter.h"

#include <QRegularExpression>

namespace norvek::core {

TextEditingValue UnsignedDecimalFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                                            const TextEditingValue& newValue) const {
    // Half-composed input is not the operator's final word; judge it once it is committed.
    if (newValue.isComposing()) {
        return newValue;
    }
    static const QRegularExpression kUnsignedDecimal(QStringLiteral("^[0-9]*(?:[.,][0-9]*)?\\z"));
    if (!kUnsignedDecimal.match(newValue.text).hasMatch()) {
        return oldValue;
    }
    TextEditingValue accepted = newValue;
    accepted.text.replace(QLatin1Char(','), QLatin1Char('.'));
    return accepted;
}

}  // namespace norvek::core
