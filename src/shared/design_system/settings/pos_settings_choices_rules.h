#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// Decisions of a settings choices row: which option is selected, the description shown
// under the title, the segments handed to the segmented control and whether the title and
// the control share one line.
class PosSettingsChoicesRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double scrollFadeWidth READ scrollFadeWidth CONSTANT)
public:
    using QObject::QObject;

    // The fade at a side of a scrolling strip that has more segments beyond it.
    static constexpr double kScrollFadeWidth = 28;
    static double scrollFadeWidth() { return kScrollFadeWidth; }

    Q_INVOKABLE static int selectedIndex(const QVariantList& options, const QVariant& value);
    // The selected option's description; empty when no option matches.
    Q_INVOKABLE static QString description(const QVariantList& options, const QVariant& value);
    // One segment per option: its value and label, enabled exactly when the row can change.
    Q_INVOKABLE static QVariantList segments(const QVariantList& options, bool enabled);
    // The widest option label on one line at the segment's label style under `textScale`.
    Q_INVOKABLE static double widestLabel(const QVariantList& options, double textScale);
    Q_INVOKABLE static bool oneLine(double width, int optionCount, double widest);
};

}  // namespace norvek::ds
