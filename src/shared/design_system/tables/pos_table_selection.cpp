#include "shared/design_system/tables/pos_table_selection.h"

namespace norvek::ds {

QVariant PosTableSelection::value(const QStringList& visible, const QStringList& selected) {
    int hits = 0;
    for (const QString& id : visible)
        if (selected.contains(id)) ++hits;
    if (hits == 0) return false;
    if (hits == visible.size()) return true;
    return QVariant::fromValue(nullptr);
}

QStringList PosTableSelection::toggleRows(const QStringList& visible, const QStringList& selected) {
    QStringList next = selected;
    if (value(visible, selected) == QVariant(true)) {
        for (const QString& id : visible) next.removeAll(id);
    } else {
        for (const QString& id : visible)
            if (!next.contains(id)) next << id;
    }
    return next;
}

}  // namespace norvek::ds
