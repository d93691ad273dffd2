#include "shared/design_system/tables/pos_record_table_controller.h"

#include <QVariantMap>

namespace norvek::ds {

PosRecordSort PosRecordSort::fromMenuValue(const QString& value, bool descending) {
    return {value.section(QLatin1Char(':'), 0, 0), descending};
}

void PosRecordTableController::setQuery(const QString& query) {
    if (query == query_) return;
    query_ = query;
    emit changed();
}

void PosRecordTableController::setSorts(QList<PosRecordSort> sorts) {
    if (sorts == sorts_) return;
    sorts_ = std::move(sorts);
    emit changed();
}

QVariantList PosRecordTableController::sortList() const {
    QVariantList list;
    for (const auto& sort : sorts_)
        list << QVariantMap{{QStringLiteral("column"), sort.column}, {QStringLiteral("descending"), sort.descending}};
    return list;
}

void PosRecordTableController::setSortList(const QVariantList& sorts) {
    QList<PosRecordSort> next;
    for (const QVariant& sort : sorts) {
        const QVariantMap m = sort.toMap();
        next << PosRecordSort{m.value(QStringLiteral("column")).toString(),
                              m.value(QStringLiteral("descending")).toBool()};
    }
    setSorts(std::move(next));
}

}  // namespace norvek::ds
