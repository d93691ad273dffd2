#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// Decisions of the controls around a grouped table: toolbar layout, the "Sort and export"
// menu's entries, the pager and the filter button.
class PosGroupedTableControls : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double kSearchWidth READ kSearchWidthValue CONSTANT)
    Q_PROPERTY(double kFiltersMaxWidth READ kFiltersMaxWidthValue CONSTANT)
public:
    static constexpr double kToolbarBreakpoint = 860;
    static constexpr double kSearchWidth = 320;
    static constexpr double kFiltersMaxWidth = 440;
    static constexpr int kPageSizes[] = {50, 100, 150, 200};

    using QObject::QObject;

    double kSearchWidthValue() const { return kSearchWidth; }
    double kFiltersMaxWidthValue() const { return kFiltersMaxWidth; }

    Q_INVOKABLE static bool toolbarWide(double width) { return width >= kToolbarBreakpoint; }

    // "51–100 of 230"; "0–0 of 0" without records.
    Q_INVOKABLE static QString pagerLabel(int page, int pageSize, int total);
    Q_INVOKABLE static bool previousActive(bool enabled, int page) { return enabled && page >= 2; }
    Q_INVOKABLE static bool nextActive(bool enabled, int page, int pageSize, int total);
    // The number of pages of `total` records; at least 1.
    Q_INVOKABLE static int pageCount(int pageSize, int total);

    Q_INVOKABLE static QString filterTooltip(int count);
    Q_INVOKABLE static bool filterBadge(int count) { return count > 0; }

    // The menu's entries, top to bottom: { kind: "sort"|"option"|"pageSize"|"export"|"divider",
    // label, value, checked, enabled, key }. `sorts` is a list of { value, label }; `options`
    // a list of { label, checked }.
    Q_INVOKABLE static QVariantList menuEntries(const QVariantList& sorts, const QVariant& sort,
                                                const QVariantList& options, int pageSize, bool hasPageSizeAction,
                                                bool showExport, bool inDialog, const QString& exportLabel,
                                                bool hasExportAction);
    // Choosing the current page size does nothing; a sort is reported even when current.
    Q_INVOKABLE static bool reportsChoice(const QVariant& entry, int pageSize);

    // Bulk and row menus open only when enabled and not empty; their text greys only when
    // disabled.
    Q_INVOKABLE static bool menuOpens(bool enabled, int itemCount) { return enabled && itemCount > 0; }
    Q_INVOKABLE static QString menuTextRole(bool enabled, bool rowMenu) {
        return enabled ? "textStrong" : (rowMenu ? "textPlaceholder" : "textMuted");
    }
    Q_INVOKABLE static QString selectionCount(int count) {
        return QString::number(count) + QStringLiteral(" selected");
    }
};

}  // namespace norvek::ds
