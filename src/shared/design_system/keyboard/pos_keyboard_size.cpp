#include "pos_keyboard_size.h"

#include "pos_on_screen_keyboard.h"

#include <algorithm>

namespace norvek::ds {

QSizeF PosKeyboardSize::defaultSize(const PosKeyboardType& type, bool symbols) {
    return {qreal(PosOnScreenKeyboard::preferredWidthFor(type)), symbols ? 527.0 : 372.0};
}

QSizeF PosKeyboardSize::clamp(QSizeF size, const PosKeyboardType& type, bool symbols, QSizeF viewport,
                              bool allowLarger) {
    const qreal maxWidth = std::max<qreal>(0, viewport.width() - 20);
    const qreal minWidth = std::clamp<qreal>(PosOnScreenKeyboard::minimumWidthFor(type), 0, maxWidth);
    const qreal maxHeight = viewport.height() * (allowLarger ? 0.75 : symbols ? 0.65 : 0.5);
    const int rows = symbols ? 6 : 4;
    const qreal minHeight = std::clamp<qreal>(6 * rows + 62 + 44 * rows, 0, std::max<qreal>(0, maxHeight));
    return {std::clamp(size.width(), minWidth, maxWidth),
            std::clamp(size.height(), minHeight, std::max(minHeight, maxHeight))};
}

QSizeF PosKeyboardSize::dragged(QSizeF current, QPointF movement, int horizontalDirection, bool vertical) {
    return {current.width() + movement.x() * horizontalDirection * 2,
            vertical ? current.height() - movement.y() : current.height()};
}

}  // namespace norvek::ds
