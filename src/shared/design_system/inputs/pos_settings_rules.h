#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// Decisions of the settings rows: stepper buttons and the one-line test of a choices row.
class PosSettingsRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit PosSettingsRules(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static bool fewerEnabled(bool hasAction, int value, int min) { return hasAction && value > min; }
    Q_INVOKABLE static bool moreEnabled(bool hasAction, int value, int max) { return hasAction && value < max; }
    // The title and the segmented control share one line when both fit.
    Q_INVOKABLE static bool choicesOnOneLine(qreal width, int optionCount, qreal widestLabel) {
        return width >= 300 && width - (optionCount * (widestLabel + 24) + 4) >= 120;
    }
};

}  // namespace norvek::ds
