#include "shared/design_system/pin/pos_pin_dots_rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace norvek::ds {
namespace {

PosPinFeedback feedbackOf(int value) {
    return value >= 0 && value <= 3 ? PosPinFeedback(value) : PosPinFeedback::input;
}

// y of a cubic Bézier from (0,0) to (1,1) at the x given, solved by bisection.
double cubicBezier(double x1, double y1, double x2, double y2, double x) {
    auto coord = [](double a, double b, double t) {
        const double u = 1 - t;
        return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
    };
    double lo = 0, hi = 1, t = x;
    for (int i = 0; i < 60; ++i) {
        t = (lo + hi) / 2;
        if (coord(x1, x2, t) < x)
            lo = t;
        else
            hi = t;
    }
    return coord(y1, y2, t);
}

}  // namespace

double PosPinDotsRules::rowWidth(int length, double dotSize) {
    if (length <= 0) return 0;
    return length * dotSize + (length - 1) * 16;
}

bool PosPinDotsRules::dotFilled(int index, int filled, int feedback) {
    const auto state = feedbackOf(feedback);
    return state == PosPinFeedback::processing || state == PosPinFeedback::error || index < filled;
}

QString PosPinDotsRules::fillRole(int index, int filled, int feedback) {
    const auto state = feedbackOf(feedback);
    if (state == PosPinFeedback::error) return QStringLiteral("danger");
    if (state == PosPinFeedback::processing || index < filled) return QStringLiteral("accent");
    return QStringLiteral("surface");
}

QString PosPinDotsRules::borderRole(int index, int filled, int feedback) {
    const QString fill = fillRole(index, filled, feedback);
    return fill == QLatin1String("surface") ? QStringLiteral("borderStrong") : fill;
}

PosPinDotPose PosPinDotsRules::processingPose(int index, double v) {
    double p = std::fmod(v - 0.14 * index, 1.0);
    if (p < 0) p += 1;
    const double c = (std::sin(2 * std::numbers::pi * p) + 1) / 2;
    return {0.84 + 0.24 * c, -2.5 * c, 0.58 + 0.42 * c};
}

QVariantMap PosPinDotsRules::dotPose(int index, int feedback, double v) {
    PosPinDotPose pose;
    if (feedbackOf(feedback) == PosPinFeedback::processing) pose = processingPose(index, v);
    return {{"scale", pose.scale}, {"dy", pose.dy}, {"opacity", pose.opacity}};
}

double PosPinDotsRules::shakeOffset(int feedback, double v) {
    if (feedbackOf(feedback) != PosPinFeedback::error) return 0;
    return 6 * std::sin(8 * std::numbers::pi * v) * (1 - v);
}

double PosPinDotsRules::rowScale(int feedback, double v) {
    return feedbackOf(feedback) == PosPinFeedback::success ? 1 - 0.12 * v : 1;
}

double PosPinDotsRules::rowOpacity(int feedback, double v) {
    return feedbackOf(feedback) == PosPinFeedback::success ? std::clamp(1 - 1.8 * v, 0.0, 1.0) : 1;
}

double PosPinDotsRules::easeOutBack(double t) { return cubicBezier(0.175, 0.885, 0.32, 1.275, t); }

double PosPinDotsRules::checkScale(double v) { return 0.68 + 0.32 * easeOutBack(v); }

double PosPinDotsRules::checkOpacity(double v) { return std::clamp(1.7 * v, 0.0, 1.0); }

QString PosPinDotsRules::accessibleLabel(int feedback) {
    switch (feedbackOf(feedback)) {
    case PosPinFeedback::processing: return QStringLiteral("Verifying PIN");
    case PosPinFeedback::success: return QStringLiteral("PIN accepted");
    case PosPinFeedback::error: return QStringLiteral("PIN rejected");
    case PosPinFeedback::input: break;
    }
    return {};
}

int PosPinDotsRules::durationFor(int feedback) {
    switch (feedbackOf(feedback)) {
    case PosPinFeedback::processing: return 900;
    case PosPinFeedback::success: return 160;
    case PosPinFeedback::error: return 420;
    case PosPinFeedback::input: break;
    }
    return 0;
}

}  // namespace norvek::ds
