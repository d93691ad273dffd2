#include "shared/design_system/dialogs/pos_keyboard_insets.h"

#include <algorithm>
#include <cmath>

namespace norvek::ds {

double PosKeyboardInsets::dialogBottomInset(double platformInset, double keyboardInset) {
    return std::max(platformInset, keyboardInset);
}

bool PosKeyboardInsets::heightChanged(double previous, double next) {
    return std::isnan(previous) || std::isnan(next) || previous != next;
}

double PosKeyboardInsets::formOverlap(double viewportHeight, double keyboardTopInViewport, bool known) {
    if (!known) return 0;
    return std::clamp(viewportHeight - keyboardTopInViewport + 12, 0.0, std::max(0.0, viewportHeight));
}

bool PosKeyboardInsets::insetMoved(double current, double overlap) { return std::abs(current - overlap) >= 0.5; }

}  // namespace norvek::ds
