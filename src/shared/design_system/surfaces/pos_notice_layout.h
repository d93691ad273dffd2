#pragma once

#include <QMarginsF>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// Placement rules of inline notices, the corner notice card and floating toasts.
class PosNoticeLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // "Retry" stands beside the message only with room and normal-sized text.
    Q_INVOKABLE static bool retryBeside(double innerWidth, double textScale) {
        return innerWidth >= 480 && textScale <= 1.3;
    }
    // Toasts keep to the bottom-right corner, at most 420 wide.
    static QMarginsF toastInsets(double width, double bottomClearance = 0);
    Q_INVOKABLE static double toastLeft(double width) { return toastInsets(width).left(); }
    Q_INVOKABLE static double toastBottom(double bottomClearance) { return bottomClearance + 16; }
    Q_INVOKABLE static double cornerCardWidth(double screenWidth);
    // The live dot: blink opacity, and the pulse ring's spread and alpha (0 when no ring).
    Q_INVOKABLE static double blinkOpacity(double v);
    Q_INVOKABLE static double pulseSpread(double v);
    Q_INVOKABLE static double pulseAlpha(double v);
    Q_INVOKABLE static int liveRuns(bool pulse) { return pulse ? 2 : 3; }
    Q_INVOKABLE static int liveRunDuration(bool pulse) { return pulse ? 1600 : 1400; }
};

}  // namespace norvek::ds
