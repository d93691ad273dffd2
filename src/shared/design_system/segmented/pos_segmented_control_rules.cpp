#include "shared/design_system/segmented/pos_segmented_control_rules.h"

#include "shared/design_system/pos_fonts.h"
#include "shared/design_system/segmented/pos_segment.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace norvek::ds {

bool PosSegmentedControlRules::selected(const QVariant& segment, const QVariant& value) {
    return PosSegment::fromVariant(segment).value == value;
}

bool PosSegmentedControlRules::choosable(const QVariant& segment, bool hasAction) {
    return hasAction && PosSegment::fromVariant(segment).enabled;
}

bool PosSegmentedControlRules::segmentEnabled(const QVariant& segment) {
    return PosSegment::fromVariant(segment).enabled;
}

int PosSegmentedControlRules::selectedIndex(const QVariantList& segments, const QVariant& value) {
    for (int i = 0; i < segments.size(); ++i) {
        if (PosSegment::fromVariant(segments[i]).value == value) return i;
    }
    return -1;
}

double PosSegmentedControlRules::widestLabel(const QStringList& labels, double textScale) {
    const double scale = textScale > 0 && std::isfinite(textScale) ? textScale : 1.0;
    QFont font;
    font.setFamilies(PosFonts::families());
    font.setPixelSize(qRound(13 * scale));
    font.setWeight(QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const auto& label : labels) widest = std::max(widest, metrics.horizontalAdvance(label));
    return widest;
}

double PosSegmentedControlRules::fitWidth(double available, int count, double widestContent, bool compact) {
    const double natural = count * (widestContent + 2 * segmentPadding(true, compact)) + 2 * kTrackPadding;
    if (!std::isfinite(available) || available <= 0) return natural;
    return std::min(available, natural);
}

}  // namespace norvek::ds
