#include "shared/design_system/dropdown/pos_dropdown_tokens.h"

#include <algorithm>
#include <cmath>

namespace norvek::ds {

qreal PosDropdownTokens::itemHeight(bool touch, qreal textScale) {
    const qreal text = std::ceil(kItemFontSize * textScale * 1.2) + 8 + 2;
    return std::max(touch ? kTouchItemHeight : kDesktopItemHeight, text);
}

PosDropdownItemStyle PosDropdownTokens::itemStyle(const PosPalette& palette, bool enabled, bool highlighted) {
    PosDropdownItemStyle style{palette.textStrong(), QColor(Qt::transparent)};
    if (!enabled) {
        style.foreground.setAlphaF(float(style.foreground.alphaF() * kDisabledOpacity));
    } else if (highlighted) {
        style.background = palette.surfaceMuted();
    }
    return style;
}

qreal PosDropdownTokens::menuWidth(qreal fieldWidth, qreal screenWidth) {
    const qreal wanted = std::isfinite(fieldWidth) ? fieldWidth : kMenuMinWidth;
    const qreal upper = std::max<qreal>(0, screenWidth - 2 * kScreenMargin);
    const qreal lower = std::min(kMenuMinWidth, upper);
    return std::clamp(wanted, lower, upper);
}

qreal PosDropdownTokens::menuShift(qreal fieldX, qreal menuWidth, qreal screenWidth) {
    const qreal right = std::max(kScreenMargin, screenWidth - kScreenMargin - menuWidth);
    return std::clamp(fieldX, kScreenMargin, right) - fieldX;
}

QRectF PosDropdownTokens::menuRect(const QRectF& field, const QSizeF& screen, qreal contentHeight) {
    const qreal width = menuWidth(field.width(), screen.width());
    const qreal x = field.x() + menuShift(field.x(), width, screen.width());
    const qreal below = screen.height() - kScreenMargin - field.bottom();
    const qreal above = field.top() - kScreenMargin;
    if (contentHeight <= below || below >= above) {
        return {x, field.bottom(), width, std::max<qreal>(0, std::min(contentHeight, below))};
    }
    const qreal height = std::min(contentHeight, above);
    return {x, field.top() - height, width, height};
}

}  // namespace norvek::ds
