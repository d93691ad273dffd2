#include "shared/design_system/settings/pos_settings_layout.h"

#include <QVariant>

#include <algorithm>

namespace norvek::ds {

bool PosSettingsLayout::isBleedRow(const QObject* row) { return row && row->property("settingsBleedRow").toBool(); }

QString PosSettingsLayout::linkTitleRole(bool destructive, bool hasTap) {
    if (!hasTap) return QStringLiteral("textMuted");
    return destructive ? QStringLiteral("danger") : QStringLiteral("textStrong");
}

QString PosSettingsLayout::actionStatusRole(bool error, bool ok) {
    if (error) return QStringLiteral("danger");
    if (ok) return QStringLiteral("success");
    return QStringLiteral("textMuted");
}

PosSettingsActionColumns PosSettingsLayout::actionColumns(double width, bool hasIcon, bool hasStatus,
                                                          double statusNatural, bool hasCommand, double commandWidth) {
    double free = width;
    if (hasIcon) free -= kIconTile + kGap;
    if (hasStatus) free -= kGap;
    if (hasCommand) free -= kGap + commandWidth;
    free = std::max(0.0, free);
    PosSettingsActionColumns columns;
    columns.title = free * 2 / 3;
    columns.status = hasStatus ? std::clamp(statusNatural, 0.0, free / 3) : 0;
    return columns;
}

}  // namespace norvek::ds
