#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// States of the PIN dot row; the order is the state's number.
enum class PosPinFeedback { input, processing, success, error };

// What one dot or the whole row looks like at an animation progress v (0 to 1).
struct PosPinDotPose {
    double scale = 1;
    double dy = 0;
    double opacity = 1;
    bool operator==(const PosPinDotPose&) const = default;
};

class PosPinDotsRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static double rowWidth(int length, double dotSize);
    Q_INVOKABLE static bool dotFilled(int index, int filled, int feedback);
    // Palette roles of a dot's fill and border: "danger", "accent", or "surface"/"borderStrong".
    Q_INVOKABLE static QString fillRole(int index, int filled, int feedback);
    Q_INVOKABLE static QString borderRole(int index, int filled, int feedback);
    static PosPinDotPose processingPose(int index, double v);
    Q_INVOKABLE static QVariantMap dotPose(int index, int feedback, double v);
    Q_INVOKABLE static double shakeOffset(int feedback, double v);
    Q_INVOKABLE static double rowScale(int feedback, double v);
    Q_INVOKABLE static double rowOpacity(int feedback, double v);
    Q_INVOKABLE static double checkScale(double v);
    Q_INVOKABLE static double checkOpacity(double v);
    Q_INVOKABLE static QString accessibleLabel(int feedback);
    // Animation per state: duration in ms (0: stopped) and whether it repeats.
    Q_INVOKABLE static int durationFor(int feedback);
    Q_INVOKABLE static bool repeatsFor(int feedback) { return feedback == int(PosPinFeedback::processing); }
    // The ease-out-back curve the success check settles with.
    static double easeOutBack(double t);
};

}  // namespace norvek::ds
