#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// Decisions of the segmented control: selection, who can be chosen, and the track's measures.
class PosSegmentedControlRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr double kTrackPadding = 2;
    static constexpr int kThumbAnimationMs = 220;

    using QObject::QObject;

    // Values compare by equality; a value matching no segment selects none.
    Q_INVOKABLE static bool selected(const QVariant& segment, const QVariant& value);
    // Only an enabled segment of a control with an action reacts.
    Q_INVOKABLE static bool choosable(const QVariant& segment, bool hasAction);
    Q_INVOKABLE static bool segmentEnabled(const QVariant& segment);
    // Index of the first segment holding `value`; -1 when none does (no thumb is drawn).
    Q_INVOKABLE static int selectedIndex(const QVariantList& segments, const QVariant& value);
    // The widest label laid out on one line in the segment's selected label style.
    Q_INVOKABLE static double widestLabel(const QStringList& labels, double textScale);
    Q_INVOKABLE static double trackHeight(bool compact) { return compact ? 32 : 36; }
    Q_INVOKABLE static double segmentPadding(bool fitContent, bool compact) {
        return fitContent ? (compact ? 12 : 16) : 0;
    }
    // With fitContent every segment gets the widest one's natural width, never more than given.
    Q_INVOKABLE static double fitWidth(double available, int count, double widestContent, bool compact);
    Q_INVOKABLE static int labelWeight(bool isSelected) { return isSelected ? 600 : 500; }
    // Only the segment's own flag greys its label; a read-only control keeps strong labels.
    Q_INVOKABLE static QString labelRole(bool enabled) { return enabled ? "textStrong" : "textPlaceholder"; }
    // The thumb casts its shadows only in light mode outside modals.
    Q_INVOKABLE static bool thumbShadow(bool dark, bool inModal) { return !dark && !inModal; }
};

}  // namespace norvek::ds
