#include "shared/design_system/pin/pos_pin_keypad_rules.h"

#include <algorithm>
#include <cmath>

namespace norvek::ds {

double PosPinKeypadRules::keyExtent(double availableWidth, double keySize, double spacing) {
    if (!std::isfinite(availableWidth)) return keySize;
    return std::max(0.0, std::min(keySize, (availableWidth - 2 * spacing) / 3));
}

double PosPinKeypadRules::dialogKeySize(double screenHeight) {
    return std::clamp((screenHeight - 260 - 42) / 4, 48.0, 96.0);
}

QStringList PosPinKeypadRules::keyRow(int row) {
    switch (row) {
    case 0: return {"1", "2", "3"};
    case 1: return {"4", "5", "6"};
    case 2: return {"7", "8", "9"};
    case 3: return {"clear", "0", "backspace"};
    default: return {};
    }
}

QString PosPinKeypadRules::keyName(const QString& prefix, const QString& key) {
    return prefix + QLatin1Char('-') + key;
}

QString PosPinKeypadRules::accessibleName(const QString& key) {
    if (key == QLatin1String("clear")) return QStringLiteral("Clear PIN");
    if (key == QLatin1String("backspace")) return QStringLiteral("Backspace");
    return key;
}

}  // namespace norvek::ds
