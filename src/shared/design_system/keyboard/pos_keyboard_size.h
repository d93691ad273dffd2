#pragma once

#include "pos_keyboard_type.h"

#include <QPointF>
#include <QSizeF>

namespace norvek::ds {

// Sizes of the on-screen keyboard: the default per layout, the clamp to the host area and
// one drag step of the resize handles.
struct PosKeyboardSize {
    static QSizeF defaultSize(const PosKeyboardType& type, bool symbols);
    // Larger sizes (up to three quarters of the height) are allowed for dragged and stored sizes.
    static QSizeF clamp(QSizeF size, const PosKeyboardType& type, bool symbols, QSizeF viewport, bool allowLarger);
    // A drag of `movement` on a handle: sides grow both ways, dragging up makes it taller.
    static QSizeF dragged(QSizeF current, QPointF movement, int horizontalDirection, bool vertical);
};

}  // namespace norvek::ds
