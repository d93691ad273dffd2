#include "pos_money_text_input_formatter.h"

#include "core/formatting/price_display.h"

#include <QRegularExpression>

namespace norvek::ds {

bool PosMoneyTextInputFormatter::accepts(const QString& text) {
    static const QRegularExpression allowed(QStringLiteral("^[0-9.,\\s-]*$"));
    return allowed.match(text).hasMatch();
}

std::optional<std::int64_t> PosMoneyTextInputFormatter::amountMinor(const QString& text, int storageScale) {
    if (!accepts(text)) return std::nullopt;
    return core::parsePosMoneyToMinor(text, storageScale);
}

}  // namespace norvek::ds
