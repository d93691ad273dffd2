#include "shared/design_system/tables/pos_grouped_table_rules.h"

#include <QJSValue>
#include <QVariantMap>

#include <cmath>

namespace norvek::ds {

double PosGroupedTableRules::breakpoint(bool inDialogRoute, bool selectable, bool rowMenus, int columns) {
    if (!inDialogRoute) return kPageBreakpoint;
    // Cell padding 16 + 14, plus the slots: check 48 + 6, menu 36 + 10, and 80 per column.
    return 30 + 10 + 14 + (selectable ? 54 : 0) + (rowMenus ? 46 : 0) + 80.0 * columns;
}

bool PosGroupedTableRules::wide(double width, double breakpoint) { return std::isfinite(width) && width >= breakpoint; }

QString PosGroupedTableRules::selectionMark(int selected, int total) {
    if (total >= 1 && selected >= total) return QStringLiteral("all");
    if (selected >= 1) return QStringLiteral("partial");
    return QStringLiteral("none");
}

QVariant PosGroupedTableRules::cellAt(const QVariantList& cells, int column) {
    if (column < 0 || column >= cells.size()) return {};
    return cells.at(column);
}

QString PosGroupedTableRules::trailingSlot(bool wide, bool tappable, bool anyTappable) {
    if (wide) return {};
    if (tappable) return QStringLiteral("chevron");
    return anyTappable ? QStringLiteral("space") : QString();
}

bool PosGroupedTableRules::anyTappable(const QVariantList& rows) {
    for (const QVariant& row : rows) {
        const QVariantMap map = row.toMap();
        if (!map.value(QStringLiteral("record"), true).toBool()) return true;
        if (map.value(QStringLiteral("tappable")).toBool()) return true;
    }
    return false;
}

namespace {

double flexOf(const QVariant& column) {
    const double flex = column.toMap().value(QStringLiteral("flex"), 1).toDouble();
    return flex > 0 ? flex : 1;
}

double totalFlex(const QVariantList& columns) {
    double total = 0;
    for (const QVariant& column : columns) total += flexOf(column);
    return total;
}

}  // namespace

double PosGroupedTableRules::columnWidth(const QVariantList& columns, int column, double available) {
    if (column < 0 || column >= columns.size()) return 0;
    const double free = std::max(0.0, available - kCellGap * double(columns.size() - 1));
    return free * flexOf(columns.at(column)) / totalFlex(columns);
}

double PosGroupedTableRules::columnX(const QVariantList& columns, int column, double available) {
    double x = 0;
    for (int i = 0; i < column && i < columns.size(); ++i) x += columnWidth(columns, i, available) + kCellGap;
    return x;
}

QString PosGroupedTableRules::cellText(const QVariant& cell) {
    if (cell.typeId() == QMetaType::QVariantMap) return cell.toMap().value(QStringLiteral("text")).toString();
    return cell.toString();
}

QString PosGroupedTableRules::cellStyle(const QVariant& cell, const QString& fallback) {
    const QString style = cell.toMap().value(QStringLiteral("style")).toString();
    return style.isEmpty() ? fallback : style;
}

QString PosGroupedTableRules::cellKey(const QVariant& cell) {
    return cell.toMap().value(QStringLiteral("key")).toString();
}

int PosGroupedTableRules::messageIcon(const QString& kind) {
    if (kind == QLatin1String("error")) return 0xF0036;
    if (kind == QLatin1String("empty")) return 0xF004A;
    if (kind == QLatin1String("noResults")) return 0xF0085;
    return 0;
}

}  // namespace norvek::ds
