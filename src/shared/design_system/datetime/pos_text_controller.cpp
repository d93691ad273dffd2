#include "shared/design_system/datetime/pos_text_controller.h"

#include <algorithm>

namespace norvek::ds {

void PosTextController::setText(const QString& text) {
    if (text_ == text) return;
    text_ = text;
    emit textChanged();
    setCursorPosition(std::min(cursor_, int(text_.size())));
}

void PosTextController::setCursorPosition(int position) {
    position = std::clamp(position, 0, int(text_.size()));
    if (cursor_ == position) return;
    cursor_ = position;
    emit cursorPositionChanged();
}

void PosTextController::replace(const QString& text) {
    setText(text);
    setCursorPosition(int(text.size()));
}

}  // namespace norvek::ds
