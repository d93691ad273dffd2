#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// Decisions of the record view: summary lines, metadata columns, totals and line texts.
class PosRecordRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr double kCompactScreen = 640;
    static constexpr double kTotalsWidth = 320;
    static constexpr double kGap = 16;

    using QObject::QObject;

    Q_INVOKABLE static bool compactScreen(double screenWidth) { return screenWidth <= kCompactScreen; }
    // How many tiles stand on each line: 3 per line, 2 on a compact screen.
    Q_INVOKABLE static QList<int> summaryLines(int facts, double screenWidth);
    Q_INVOKABLE static double summaryValueSize(double screenWidth) { return compactScreen(screenWidth) ? 13.5 : 15.5; }
    // The totals block: at most 320 wide on screens wider than 640, else the full width.
    Q_INVOKABLE static double totalsWidth(double available, double screenWidth);
    // A later total that is emphasized gets a divider; the first never does.
    Q_INVOKABLE static bool totalDivided(int index, bool emphasized) { return index > 0 && emphasized; }
    Q_INVOKABLE static double totalSize(bool emphasized) { return emphasized ? 15.5 : 13.5; }
    Q_INVOKABLE static int totalWeight(bool emphasized) { return emphasized ? 500 : 400; }
    // Metadata groups: two columns from 640 px.
    Q_INVOKABLE static int metadataColumns(double width) { return width >= kCompactScreen ? 2 : 1; }
    Q_INVOKABLE static double metadataBoxWidth(double width);
    // Which blocks a record view shows and the gaps between them.
    Q_INVOKABLE static bool hasMetadata(int metadata, const QList<int>& groupSizes);
    Q_INVOKABLE static bool hasContent(int summary, bool hasMetadata, int sections) {
        return summary > 0 || hasMetadata || sections > 0;
    }
    // Notes that are not blank, in order.
    Q_INVOKABLE static QStringList shownNotes(const QStringList& notes);
    Q_INVOKABLE static bool variantShown(const QString& variant) { return !variant.trimmed().isEmpty(); }
    Q_INVOKABLE static QString quantityText(const QString& quantity) { return quantity + QChar(0x00D7); }
    Q_INVOKABLE static QString unitPriceText(const QString& price) { return price + QStringLiteral(" each"); }
};

}  // namespace norvek::ds
