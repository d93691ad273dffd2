#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// Decisions of the page frame, bars, editor page, form sections, step progress and task rows.
class PosPageRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double kRailWidth READ kRailWidthValue CONSTANT)
public:
    static constexpr double kWideActions = 900;
    static constexpr double kWideEditor = 1000;
    static constexpr double kMaxContent = 1200;
    static constexpr double kRailWidth = 320;
    static constexpr double kRailGap = 20;
    static constexpr double kStickyMargin = 12;
    static constexpr double kTaskRowWide = 440;

    using QObject::QObject;

    double kRailWidthValue() const { return kRailWidth; }

    // Header actions beside the title from 900 px, under it below.
    Q_INVOKABLE static bool headerActionsBeside(double width) { return width >= kWideActions; }
    // Bottom bar: one row of equal buttons from 900 px, else stacked full width.
    Q_INVOKABLE static bool bottomBarRow(double width) { return width >= kWideActions; }
    Q_INVOKABLE static double bottomBarButtonWidth(double width, int count);
    Q_INVOKABLE static double contentWidth(double available, double sideInsets);

    // The editor page's actions: "none", "header", "rail" or "bottom".
    Q_INVOKABLE static QString editorPlacement(bool hasActions, bool floating, double width, bool hasRail);
    Q_INVOKABLE static bool editorWide(double width) { return width >= kWideEditor; }
    Q_INVOKABLE static bool editorActionsCompact(double width) { return width < kWideActions; }
    Q_INVOKABLE static double editorBodyWidth(double columnsWidth) { return columnsWidth - kRailWidth - kRailGap; }
    // The rail rides 12 px under the viewport top once the columns' top passed that line, and
    // stops at the columns' bottom; a rail taller than the viewport scrolls with the page.
    Q_INVOKABLE static double stickyRailY(double columnsTopInViewport, double columnsHeight, double railHeight,
                                          double viewportHeight);
    // The header is gone once the offset reaches the one that puts its bottom edge at the top.
    Q_INVOKABLE static bool headerGone(double offset, double headerBottomOffset) {
        return offset >= headerBottomOffset;
    }

    // Form sections: a card except on dialog routes; a smaller title in an editor's rail.
    Q_INVOKABLE static bool sectionCard(bool onDialogRoute) { return !onDialogRoute; }
    Q_INVOKABLE static double sectionTitleSize(bool inRail) { return inRail ? 15 : 16; }

    // Step progress: the step name upper case and "2 OF 2".
    Q_INVOKABLE static QString stepName(const QStringList& steps, int current);
    Q_INVOKABLE static QString stepCounter(int current, int count);
    Q_INVOKABLE static QString stepHint(const QStringList& steps, int current);
    Q_INVOKABLE static bool stepFilled(int index, int current) { return index <= current; }

    // Task rows: the status at the right from 440 px, under the detail below.
    Q_INVOKABLE static bool taskRowWide(double width) { return width >= kTaskRowWide; }
    Q_INVOKABLE static QString taskTitleRole(bool done, bool muted) {
        return done || muted ? "textMuted" : "textStrong";
    }
    Q_INVOKABLE static QString taskStatusRole(bool done, bool positive) {
        return done || positive ? "success" : "textMuted";
    }
    Q_INVOKABLE static QString taskLabel(const QString& title, bool required, const QString& status,
                                         const QString& actionHint);
};

}  // namespace norvek::ds
