#include "shared/design_system/pages/pos_page_rules.h"

#include <QStringList>

#include <algorithm>

namespace norvek::ds {

double PosPageRules::bottomBarButtonWidth(double width, int count) {
    if (!bottomBarRow(width) || count <= 0) return width;
    return (width - 8.0 * (count - 1)) / count;
}

double PosPageRules::contentWidth(double available, double sideInsets) {
    return std::min(kMaxContent, std::max(0.0, available - sideInsets));
}

QString PosPageRules::editorPlacement(bool hasActions, bool floating, double width, bool hasRail) {
    if (!hasActions) return QStringLiteral("none");
    if (!floating) return QStringLiteral("header");
    if (editorWide(width) && hasRail) return QStringLiteral("rail");
    return QStringLiteral("bottom");
}

double PosPageRules::stickyRailY(double columnsTopInViewport, double columnsHeight, double railHeight,
                                 double viewportHeight) {
    if (viewportHeight <= railHeight + kStickyMargin) return 0;
    return std::clamp(kStickyMargin - columnsTopInViewport, 0.0, std::max(0.0, columnsHeight - railHeight));
}

QString PosPageRules::stepName(const QStringList& steps, int current) {
    if (current < 0 || current >= steps.size()) return {};
    return steps.at(current).toUpper();
}

QString PosPageRules::stepCounter(int current, int count) {
    return QString::number(current + 1) + QStringLiteral(" OF ") + QString::number(count);
}

QString PosPageRules::stepHint(const QStringList& steps, int current) {
    const QString name = current >= 0 && current < steps.size() ? steps.at(current) : QString();
    return name + QStringLiteral(", ") + QString::number(current + 1) + QStringLiteral(" of ") +
           QString::number(steps.size());
}

QString PosPageRules::taskLabel(const QString& title, bool required, const QString& status, const QString& actionHint) {
    QStringList parts{title};
    if (required) parts << QStringLiteral("required");
    if (!status.isEmpty()) parts << status;
    if (!actionHint.isEmpty()) parts << actionHint;
    return parts.join(QStringLiteral(", "));
}

}  // namespace norvek::ds
