#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// Decisions of the grouped table: wide or compact, the slots of each row, the selection
// marks, the message kinds and the row pulse.
class PosGroupedTableRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double kCheckSlot READ kCheckSlotValue CONSTANT)
    Q_PROPERTY(double kMenuSlot READ kMenuSlotValue CONSTANT)
    Q_PROPERTY(double kMinRowHeight READ kMinRowHeightValue CONSTANT)
    Q_PROPERTY(double kHeaderHeight READ kHeaderHeightValue CONSTANT)
    Q_PROPERTY(double kPulseMs READ kPulseMsValue CONSTANT)
public:
    static constexpr double kPageBreakpoint = 760;
    static constexpr double kCheckSlot = 48;
    static constexpr double kMenuSlot = 36;
    static constexpr double kChevronSpace = 24;
    static constexpr double kMinRowHeight = 56;
    static constexpr double kHeaderHeight = 44;
    static constexpr double kCellGap = 14;
    static constexpr int kPulseMs = 600;
    static constexpr int kPulsePasses = 4;

    using QObject::QObject;

    double kCheckSlotValue() const { return kCheckSlot; }
    double kMenuSlotValue() const { return kMenuSlot; }
    double kMinRowHeightValue() const { return kMinRowHeight; }
    double kHeaderHeightValue() const { return kHeaderHeight; }
    double kPulseMsValue() const { return kPulseMs; }

    // On a page 760; in a dialog or menu route the room the columns and slots need.
    Q_INVOKABLE static double breakpoint(bool inDialogRoute, bool selectable, bool rowMenus, int columns);
    // A width that is not a number is never wide.
    Q_INVOKABLE static bool wide(double width, double breakpoint);
    // The select-all mark: "all" when total >= 1 and selected >= total, "partial" for some,
    // else "none".
    Q_INVOKABLE static QString selectionMark(int selected, int total);
    Q_INVOKABLE static bool someSelected(int selected, int total) {
        return selectionMark(selected, total) == "partial";
    }
    Q_INVOKABLE static double cellLeftPadding(bool selectable) { return selectable ? 6 : 16; }
    Q_INVOKABLE static double cellRightPadding() { return 14; }
    // The cell of a column; a row with fewer cells than columns leaves the rest empty.
    Q_INVOKABLE static QVariant cellAt(const QVariantList& cells, int column);
    // Compact rows: "chevron" for a tappable row, "space" to line up with tappable rows,
    // "" otherwise. The wide layout has neither.
    Q_INVOKABLE static QString trailingSlot(bool wide, bool tappable, bool anyTappable);
    // Whether any row of the list has a tap action (rows that are not records count as tappable).
    Q_INVOKABLE static bool anyTappable(const QVariantList& rows);
    // The width share of a column among the flexes, after the gaps.
    Q_INVOKABLE static double columnWidth(const QVariantList& columns, int column, double available);
    Q_INVOKABLE static double columnX(const QVariantList& columns, int column, double available);

    // Cell text styles of PosGroupedTableText: "title", "value" (default) and "meta".
    Q_INVOKABLE static double cellSize(const QString& style) {
        return style == "title" ? 16 : style == "meta" ? 13 : 15;
    }
    Q_INVOKABLE static int cellWeight(const QString& style) { return style == "title" ? 600 : 400; }
    Q_INVOKABLE static QString cellRole(const QString& style) { return style == "meta" ? "textMuted" : "textStrong"; }
    // A cell given as text or as { text, style, key }.
    Q_INVOKABLE static QString cellText(const QVariant& cell);
    Q_INVOKABLE static QString cellStyle(const QVariant& cell, const QString& fallback);
    Q_INVOKABLE static QString cellKey(const QVariant& cell);

    // Message kinds: "loading", "error", "empty", "noResults".
    // The line icon above the title; 0 for none.
    Q_INVOKABLE static int messageIcon(const QString& kind);
    Q_INVOKABLE static bool messageShowsAction(const QString& kind) { return kind == "error" || kind == "empty"; }
    Q_INVOKABLE static double messageTitleSize(const QString& kind) { return kind == "loading" ? 15 : 13.5; }
    Q_INVOKABLE static int messageTitleWeight(const QString& kind) { return kind == "loading" ? 400 : 500; }
    Q_INVOKABLE static QString messageTitleRole(const QString& kind) {
        return kind == "loading" ? "textMuted" : "textStrong";
    }
    // The detail line, trimmed; empty means no second line.
    Q_INVOKABLE static QString messageDetail(const QString& detail) { return detail.trimmed(); }
    // The pulse tint's alpha for an animation value (or 1 while the reduced-motion hold is on).
    Q_INVOKABLE static double pulseAlpha(double value) { return 0.14 * value; }
    Q_INVOKABLE static int pulseTotalMs() { return kPulseMs * kPulsePasses; }
};

}  // namespace norvek::ds
