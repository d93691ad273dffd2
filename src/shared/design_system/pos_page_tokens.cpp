#include "shared/design_system/pos_page_tokens.h"

#include <algorithm>

namespace norvek::ds {

double PosPageTokens::sideInset(double screenWidth) {
    if (screenWidth <= kNarrowBreakpoint) return kNarrowSideInset;
    return std::clamp(0.02 * screenWidth, kMinSideInset, kMaxSideInset);
}

PosPageInsets PosPageTokens::insetsFor(double screenWidth) {
    const double side = sideInset(screenWidth);
    return {side, kTopInset, side, side};
}

PosPageInsets PosPageTokens::cappedInsetsFor(double screenWidth, double availableWidth) {
    PosPageInsets insets = insetsFor(screenWidth);
    const double capped = std::max(insets.left, (availableWidth - kMaxContentWidth) / 2);
    insets.left = capped;
    insets.right = std::max(insets.right, (availableWidth - kMaxContentWidth) / 2);
    return insets;
}

}  // namespace norvek::ds
