#include "shared/design_system/tables/pos_grouped_table_controls.h"

#include <QVariantMap>

#include <algorithm>

namespace norvek::ds {
namespace {

QVariantMap entry(const QString& kind, const QString& label = {}, const QVariant& value = {}, bool checked = false,
                  bool enabled = true, const QString& key = {}) {
    return {{QStringLiteral("kind"), kind},       {QStringLiteral("label"), label},
            {QStringLiteral("value"), value},     {QStringLiteral("checked"), checked},
            {QStringLiteral("enabled"), enabled}, {QStringLiteral("key"), key}};
}

}  // namespace

QString PosGroupedTableControls::pagerLabel(int page, int pageSize, int total) {
    const qint64 first = total != 0 ? qint64(page - 1) * pageSize + 1 : 0;
    const qint64 last = std::min<qint64>(qint64(page) * pageSize, total);
    return QString::number(first) + QChar(0x2013) + QString::number(last) + QStringLiteral(" of ") +
           QString::number(total);
}

bool PosGroupedTableControls::nextActive(bool enabled, int page, int pageSize, int total) {
    const qint64 last = std::min<qint64>(qint64(page) * pageSize, total);
    return enabled && last < total;
}

int PosGroupedTableControls::pageCount(int pageSize, int total) {
    if (pageSize <= 0 || total <= 0) return 1;
    return (total + pageSize - 1) / pageSize;
}

QString PosGroupedTableControls::filterTooltip(int count) {
    if (count < 1) return QStringLiteral("Filters");
    return QStringLiteral("Filters (") + QString::number(count) + QLatin1Char(')');
}

QVariantList PosGroupedTableControls::menuEntries(const QVariantList& sorts, const QVariant& sort,
                                                  const QVariantList& options, int pageSize, bool hasPageSizeAction,
                                                  bool showExport, bool inDialog, const QString& exportLabel,
                                                  bool hasExportAction) {
    QVariantList entries;
    for (const QVariant& s : sorts) {
        const QVariantMap m = s.toMap();
        const QVariant value = m.value(QStringLiteral("value"));
        entries << entry(QStringLiteral("sort"), m.value(QStringLiteral("label")).toString(), value, value == sort);
    }
    if (!options.isEmpty()) {
        entries << entry(QStringLiteral("divider"));
        for (int i = 0; i < options.size(); ++i) {
            const QVariantMap m = options[i].toMap();
            entries << entry(QStringLiteral("option"), m.value(QStringLiteral("label")).toString(), i,
                             m.value(QStringLiteral("checked")).toBool());
        }
    }
    if (hasPageSizeAction) {
        if (!sorts.isEmpty() || !options.isEmpty()) entries << entry(QStringLiteral("divider"));
        for (int size : kPageSizes)
            entries << entry(QStringLiteral("pageSize"), QString::number(size) + QStringLiteral(" per page"), size,
                             size == pageSize, true,
                             QStringLiteral("grouped-table-page-size-") + QString::number(size));
    }
    // Tables in dialogs never offer export.
    if (showExport && !inDialog) {
        entries << entry(QStringLiteral("divider"));
        entries << entry(QStringLiteral("export"), exportLabel, {}, false, hasExportAction);
    }
    return entries;
}

bool PosGroupedTableControls::reportsChoice(const QVariant& entry, int pageSize) {
    const QVariantMap m = entry.toMap();
    const QString kind = m.value(QStringLiteral("kind")).toString();
    if (kind == QLatin1String("divider")) return false;
    if (kind == QLatin1String("pageSize")) return m.value(QStringLiteral("value")).toInt() != pageSize;
    return m.value(QStringLiteral("enabled"), true).toBool();
}

}  // namespace norvek::ds
