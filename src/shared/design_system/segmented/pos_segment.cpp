#include "shared/design_system/segmented/pos_segment.h"

#include <QVariantMap>

namespace norvek::ds {

PosSegment PosSegment::fromVariant(const QVariant& segment) {
    const QVariantMap map = segment.toMap();
    PosSegment result;
    result.value = map.value(QStringLiteral("value"));
    result.label = map.value(QStringLiteral("label")).toString();
    result.segmentKey = map.value(QStringLiteral("segmentKey")).toString();
    result.enabled = map.value(QStringLiteral("enabled"), true).toBool();
    return result;
}

}  // namespace norvek::ds
