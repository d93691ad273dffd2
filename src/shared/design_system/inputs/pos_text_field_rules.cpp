#include "pos_text_field_rules.h"

#include "core/formatting/price_display.h"
#include "pos_money_text_input_formatter.h"

#include <cmath>

namespace norvek::ds {

QString PosTextFieldRules::shownLabel(const QString& label, const QString& currencyCode) {
    if (currencyCode.trimmed().isEmpty()) return label;
    return core::posMoneyFieldLabel(label, currencyCode);
}

QString PosTextFieldRules::prefixText(const QString& prefix, const QString& currencyCode) {
    if (currencyCode.trimmed().isEmpty()) return prefix;
    return core::posCurrencySymbol(currencyCode);
}

QString PosTextFieldRules::placeholder(const QString& hint, const QString& label, bool readOnly) {
    if (!hint.isEmpty()) return hint;
    return readOnly ? QStringLiteral("Not set") : QStringLiteral("Enter ") + label.toLower();
}

qreal PosTextFieldRules::inputHeight(qreal requested, bool touch, qreal minimumHeight) {
    const qreal defaultHeight = touch ? kTouchInputHeight : kDesktopInputHeight;
    const qreal base = requested < 0 || (touch && requested == 38) ? defaultHeight : requested;
    return std::max(base, minimumHeight);
}

int PosTextFieldRules::columnsForWidth(qreal width, qreal gap, int maxColumns, qreal minFieldWidth) {
    if (!std::isfinite(width)) return 1;
    const int columns = int(std::floor((width + gap) / (minFieldWidth + gap)));
    return std::clamp(columns, 1, std::max(1, maxColumns));
}

bool PosTextFieldRules::acceptsMoneyEdit(const QString& text) { return PosMoneyTextInputFormatter::accepts(text); }

QVariant PosTextFieldRules::moneyAmountMinor(const QString& text, int storageScale) {
    const auto amount = PosMoneyTextInputFormatter::amountMinor(text, storageScale);
    return amount ? QVariant::fromValue<qint64>(*amount) : QVariant();
}

}  // namespace norvek::ds
