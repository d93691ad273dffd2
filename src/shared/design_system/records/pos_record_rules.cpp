#include "shared/design_system/records/pos_record_rules.h"

#include <algorithm>

namespace norvek::ds {

QList<int> PosRecordRules::summaryLines(int facts, double screenWidth) {
    const int perLine = compactScreen(screenWidth) ? 2 : 3;
    QList<int> lines;
    for (int left = facts; left > 0; left -= perLine) lines << std::min(left, perLine);
    return lines;
}

double PosRecordRules::totalsWidth(double available, double screenWidth) {
    return screenWidth > kCompactScreen ? std::min(available, kTotalsWidth) : available;
}

double PosRecordRules::metadataBoxWidth(double width) {
    const int columns = metadataColumns(width);
    return (width - (columns - 1) * kGap) / columns;
}

bool PosRecordRules::hasMetadata(int metadata, const QList<int>& groupSizes) {
    if (metadata > 0) return true;
    for (int size : groupSizes)
        if (size > 0) return true;
    return false;
}

QStringList PosRecordRules::shownNotes(const QStringList& notes) {
    QStringList shown;
    for (const QString& note : notes)
        if (!note.trimmed().isEmpty()) shown << note;
    return shown;
}

}  // namespace norvek::ds
