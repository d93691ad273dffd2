#include "shared/design_system/records/pos_payment_workspace.h"

#include <algorithm>
#include <cmath>

namespace norvek::ds {

double PosPaymentWorkspace::controlsPaneWidth(double screenWidth) {
    if (screenWidth >= 1440) return 440;
    if (screenWidth >= 1280) return 420;
    if (screenWidth >= 1166) return 400;
    if (screenWidth >= 1000) return 340;
    if (screenWidth >= 900) return 320;
    return 264;
}

double PosPaymentWorkspace::horizontalPadding(double screenWidth, double screenHeight) {
    return screenWidth >= 650 && screenHeight >= 800 ? 20 : 16;
}

double PosPaymentWorkspace::verticalPadding(double screenWidth, double screenHeight) {
    return screenWidth >= 650 ? horizontalPadding(screenWidth, screenHeight) : 8;
}

double PosPaymentWorkspace::minimumContentHeight(double available, double verticalPadding) {
    if (!std::isfinite(available)) return 0;
    return std::max(0.0, available - 2 * verticalPadding);
}

}  // namespace norvek::ds
