#include "shared/design_system/surfaces/pos_notice_layout.h"

#include <algorithm>
#include <cmath>

namespace norvek::ds {

QMarginsF PosNoticeLayout::toastInsets(double width, double bottomClearance) {
    return QMarginsF(std::max(16.0, width - 420 - 16), 16, 16, bottomClearance + 16);
}

double PosNoticeLayout::cornerCardWidth(double screenWidth) { return std::clamp(screenWidth - 40, 0.0, 384.0); }

double PosNoticeLayout::blinkOpacity(double v) { return 0.25 + 0.75 * std::abs(2 * v - 1); }

double PosNoticeLayout::pulseSpread(double v) { return v > 0 && v < 0.7 ? 10 * v / 0.7 : 0; }

double PosNoticeLayout::pulseAlpha(double v) { return v > 0 && v < 0.7 ? (1 - v / 0.7) * 0.45 : 0; }

}  // namespace norvek::ds
