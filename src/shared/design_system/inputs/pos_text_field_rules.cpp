#include "pos_text_field_rules.h"

#include "core/formatting/price_display.h"
#include "pos_money_text_input_formatter.h"
#include "shared/design_system/fields/pos_field_line_height_cache.h"
#include "shared/design_system/pos_text_style.h"

#include <algorithm>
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

qreal PosTextFieldRules::singleLineVerticalPadding(qreal height, qreal fontSize) {
    PosTextStyle style;
    style.name = QStringLiteral("field");
    style.size = fontSize;
    style.lineHeight = 0;  // measured: the font's own line
    const double line = PosFieldLineHeightCache::shared().resolve(style, 1.0);
    return std::max<qreal>(0, (height - line) / 2);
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
