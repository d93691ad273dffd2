#include "shared/design_system/surfaces/pos_inset_group_rules.h"

namespace norvek::ds {

PosInsetGroupSurfaceStyle PosInsetGroupRules::surfaceStyle(bool filledSurface, bool dark, bool inModal) {
    if (filledSurface) return {"groupedCanvas", "", false};
    if (dark) return {"surface", "border", false};
    if (inModal) return {"surface", "edge", false};
    return {"surface", "", true};
}

QString PosInsetGroupRules::toneColorRole(const QString& tone) {
    if (tone == QLatin1String("link")) return QStringLiteral("accent");
    if (tone == QLatin1String("destructive")) return QStringLiteral("danger");
    return QStringLiteral("textStrong");
}

int PosInsetGroupRules::toneWeight(const QString& tone) {
    return tone == QLatin1String("link") || tone == QLatin1String("destructive") ? 600 : 400;
}

bool PosInsetGroupRules::toneChevron(const QString& tone) {
    return tone != QLatin1String("link") && tone != QLatin1String("destructive");
}

}  // namespace norvek::ds
