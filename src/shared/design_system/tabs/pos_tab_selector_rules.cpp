#include "shared/design_system/tabs/pos_tab_selector_rules.h"

#include <QVariantMap>

#include <algorithm>

namespace norvek::ds {
namespace {

QVariant field(const QVariant& item, const char* name) { return item.toMap().value(QLatin1String(name)); }

bool given(const QVariant& value) { return value.isValid() && !value.isNull(); }

}  // namespace

QString PosTabSelectorRules::resolveStyle(const QString& explicitStyle, bool modalOrEditor, bool onPopupRoute) {
    if (!explicitStyle.isEmpty()) return explicitStyle;
    return modalOrEditor || onPopupRoute ? QStringLiteral("content") : QStringLiteral("pill");
}

bool PosTabSelectorRules::sameValue(const QVariant& a, const QVariant& b) {
    if (!given(a) || !given(b)) return given(a) == given(b);
    return a == b;
}

int PosTabSelectorRules::indexOf(const QVariantList& items, const QVariant& value) {
    for (int i = 0; i < items.size(); ++i)
        if (sameValue(field(items[i], "value"), value)) return i;
    return -1;
}

int PosTabSelectorRules::keyTarget(const QVariantList& items, const QVariant& value, int key) {
    const int count = int(items.size());
    if (count == 0) return -1;
    const int at = indexOf(items, value);
    switch (key) {
    case Qt::Key_Right: return at + 1 >= count ? 0 : at + 1;
    case Qt::Key_Left: return at - 1 < 0 ? count - 1 : at - 1;
    case Qt::Key_Home: return 0;
    case Qt::Key_End: return count - 1;
    default: return -1;
    }
}

int PosTabSelectorRules::attentionCount(const QVariant& item, int lookedUp) {
    const QVariant override = field(item, "attentionOverride");
    if (given(override)) return std::max(0, override.toInt());
    const QVariant count = field(item, "count");
    if (field(item, "countIsAttention").toBool() && given(count)) return std::max(0, count.toInt());
    if (field(item, "attentionDot").toBool()) return 1;
    return std::max(0, lookedUp);
}

bool PosTabSelectorRules::needsLookup(const QVariant& item) {
    return !field(item, "attentionDestination").toString().isEmpty();
}

QString PosTabSelectorRules::labelText(const QVariant& item) {
    const QString label = field(item, "label").toString();
    const QVariant count = field(item, "count");
    if (!given(count) || field(item, "countIsAttention").toBool()) return label;
    return label + QStringLiteral(" (") + QString::number(count.toInt()) + QLatin1Char(')');
}

QString PosTabSelectorRules::countKeyTarget(const QVariant& item, int attention) {
    if (attention > 0) return QStringLiteral("dot");
    if (!field(item, "countIsAttention").toBool() && !given(field(item, "attentionOverride")))
        return QStringLiteral("label");
    return {};
}

QVariantList PosTabSelectorRules::segmentsOf(const QVariantList& items) {
    QVariantList segments;
    for (const QVariant& item : items) {
        const QVariantMap m = item.toMap();
        QVariantMap segment{
            {QStringLiteral("value"), m.value(QStringLiteral("value"))},
            {QStringLiteral("label"), m.value(QStringLiteral("label"))},
            {QStringLiteral("segmentKey"), m.value(QStringLiteral("tabKey"))},
            {QStringLiteral("count"), m.value(QStringLiteral("count"))},
            {QStringLiteral("countKey"), m.value(QStringLiteral("countKey"))},
            {QStringLiteral("required"), m.value(QStringLiteral("required")).toBool()},
            {QStringLiteral("marked"), m.value(QStringLiteral("marked")).toBool()},
            {QStringLiteral("markerKey"), m.value(QStringLiteral("markerKey"))},
            {QStringLiteral("enabled"), true},
            {QStringLiteral("attention"), attentionCount(item, m.value(QStringLiteral("lookedUp")).toInt()) > 0},
        };
        segments << segment;
    }
    return segments;
}

double PosTabSelectorRules::arrowTarget(double offset, double viewport, double maxExtent, bool right) {
    const double step = viewport * kScrollStep;
    return std::clamp(offset + (right ? step : -step), 0.0, std::max(0.0, maxExtent));
}

double PosTabSelectorRules::revealOffset(double offset, double viewport, double maxExtent, double tabStart,
                                         double tabEnd) {
    const double leading = tabStart;
    const double trailing = tabEnd - viewport;
    double target = offset;
    if (trailing > offset)
        target = trailing;
    else if (leading < offset)
        target = leading;
    return std::clamp(target, 0.0, std::max(0.0, maxExtent));
}

}  // namespace norvek::ds
