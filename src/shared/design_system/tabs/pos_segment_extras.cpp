#include "shared/design_system/tabs/pos_segment_extras.h"

#include <QVariantMap>

namespace norvek::ds {
namespace {

QVariant field(const QVariant& segment, const QString& name) { return segment.toMap().value(name); }

bool given(const QVariant& value) {
    return value.isValid() && !value.isNull() && value.toString() != QLatin1String("");
}

}  // namespace

QString PosSegmentExtras::detailText(const QVariant& segment) {
    const QVariant detail = field(segment, QStringLiteral("detail"));
    return given(detail) ? QStringLiteral("  ") + detail.toString() : QString();
}

bool PosSegmentExtras::countShown(const QVariant& segment) {
    const QVariant count = field(segment, QStringLiteral("count"));
    return given(count) && count.toInt() > 0;
}

bool PosSegmentExtras::flag(const QVariant& segment, const QString& name) { return field(segment, name).toBool(); }

QString PosSegmentExtras::text(const QVariant& segment, const QString& name) {
    const QVariant value = field(segment, name);
    return given(value) ? value.toString() : QString();
}

QString PosSegmentExtras::pillAccessibleName(const QString& label, const QVariant& count) {
    if (!given(count) || count.toInt() < 1) return label;
    return label + QStringLiteral(", ") + QString::number(count.toInt()) + QStringLiteral(" waiting");
}

QString PosSegmentExtras::pillSurfaceRole(bool selected, bool disabledLook, bool dark) {
    if (selected) return QStringLiteral("accent");
    if (disabledLook) return QStringLiteral("groupedFill");
    return dark ? QStringLiteral("surfaceRaised") : QStringLiteral("paper");
}

QString PosSegmentExtras::pillLabelRole(bool selected, bool disabledLook) {
    if (selected) return QStringLiteral("textOnAccent");
    return disabledLook ? QStringLiteral("textPlaceholder") : QStringLiteral("textStrong");
}

}  // namespace norvek::ds
