#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// Decisions of the tab selector: its look, each tab's label and attention count, the keys,
// the scroll arrows and where to scroll to keep the selected tab in view.
class PosTabSelectorRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double kArrowWidth READ kArrowWidthValue CONSTANT)
    Q_PROPERTY(double kScrollMs READ kScrollMsValue CONSTANT)
public:
    static constexpr double kPillGap = 10;
    static constexpr double kArrowWidth = 44;
    static constexpr double kScrollStep = 0.8;
    static constexpr int kScrollMs = 160;

    using QObject::QObject;

    double kArrowWidthValue() const { return kArrowWidth; }
    double kScrollMsValue() const { return kScrollMs; }

    // The explicit look wins; inside a modal body or scope, an editor's tab area or a
    // non-page route the tabs are segments; elsewhere pills. "workspace" is only explicit.
    Q_INVOKABLE static QString resolveStyle(const QString& explicitStyle, bool modalOrEditor, bool onPopupRoute);
    Q_INVOKABLE static bool sameValue(const QVariant& a, const QVariant& b);
    // The position of `value` among the items, -1 when absent.
    Q_INVOKABLE static int indexOf(const QVariantList& items, const QVariant& value);
    // Arrow keys wrap around, Home and End go to the ends; -1 for any other key.
    Q_INVOKABLE static int keyTarget(const QVariantList& items, const QVariant& value, int key);
    // A tab's attention count from its own fields; `lookedUp` is the notification or
    // sidebar count for its destination or records (used only when no own field applies).
    Q_INVOKABLE static int attentionCount(const QVariant& item, int lookedUp);
    // Whether the count is looked up by destination (true) or by records (false).
    Q_INVOKABLE static bool needsLookup(const QVariant& item);
    // "Orders (3)" unless the count is the attention count.
    Q_INVOKABLE static QString labelText(const QVariant& item);
    // Where the count key goes: "dot", "label" or "" (nowhere).
    Q_INVOKABLE static QString countKeyTarget(const QVariant& item, int attention);
    // The segments of the content look.
    Q_INVOKABLE static QVariantList segmentsOf(const QVariantList& items);
    Q_INVOKABLE static double defaultHeight(const QString& style) { return style == "workspace" ? 40 : 44; }
    Q_INVOKABLE static double gap(const QString& style) { return style == "pill" ? kPillGap : 0; }

    // Arrow flags with the 1 px tolerance.
    Q_INVOKABLE static bool canScroll(double maxExtent) { return maxExtent > 1; }
    Q_INVOKABLE static bool atStart(double offset) { return offset <= 1; }
    Q_INVOKABLE static bool atEnd(double offset, double maxExtent) { return offset >= maxExtent - 1; }
    // An arrow press moves by 80 % of the visible width, clamped to the extent.
    Q_INVOKABLE static double arrowTarget(double offset, double viewport, double maxExtent, bool right);
    // The offset that shows a tab at [tabStart, tabEnd): its trailing edge when cut off on the
    // right, its leading edge when cut off on the left, else unchanged; clamped.
    Q_INVOKABLE static double revealOffset(double offset, double viewport, double maxExtent, double tabStart,
                                           double tabEnd);
};

}  // namespace norvek::ds
