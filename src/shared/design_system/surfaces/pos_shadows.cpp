#include "shared/design_system/surfaces/pos_shadows.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace norvek::ds {

namespace {

PosShadow shadow(QRgb color, double x, double y, double blur, double spread) {
    return {QColor::fromRgba(color), x, y, blur, spread};
}

}  // namespace

std::vector<PosShadow> PosShadows::cardSet() {
    return {shadow(0x12000000, 0, 0, 0, 1), shadow(0x0A000000, 0, 1, 2, 0), shadow(0x0A000000, 0, 4, 14, 0)};
}

std::vector<PosShadow> PosShadows::thumbSet() {
    return {shadow(0x0A000000, 0, 0, 0, 0.5), shadow(0x1F000000, 0, 3, 8, 0), shadow(0x0A000000, 0, 3, 1, 0)};
}

std::vector<PosShadow> PosShadows::cornerNoticeSet() {
    return {shadow(0x33000000, 0, 14, 40, 0), shadow(0x0A000000, 0, 0, 0, 1)};
}

std::vector<PosShadow> PosShadows::cornerNoticePeekSet() { return {shadow(0x22000000, 0, 8, 24, 0)}; }

std::vector<PosShadow> PosShadows::dialogSet(double elevation) {
    return {shadow(0x1F000000, 0, elevation / 2, elevation * 2, 0), shadow(0x14000000, 0, 1, 3, 0)};
}

QVariantList PosShadows::toList(const std::vector<PosShadow>& shadows) {
    QVariantList out;
    for (const auto& s : shadows) {
        out << QVariantMap{{"color", s.color}, {"x", s.x}, {"y", s.y}, {"blur", s.blur}, {"spread", s.spread}};
    }
    return out;
}

QVariantList PosShadows::rings(const QVariantList& shadows) {
    QVariantList out;
    for (const auto& entry : shadows) {
        const QVariantMap s = entry.toMap();
        const double blur = s.value("blur").toDouble();
        const double spread = s.value("spread").toDouble();
        const QColor color = s.value("color").value<QColor>();
        const int steps = std::max(1, int(std::ceil(blur / 2)));
        for (int i = 0; i < steps; ++i) {
            QColor share = color;
            share.setAlphaF(color.alphaF() / steps);
            out << QVariantMap{{"x", s.value("x").toDouble()},
                               {"y", s.value("y").toDouble()},
                               {"grow", spread + blur * (steps - i) / steps / 1.5},
                               {"color", share}};
        }
    }
    return out;
}

}  // namespace norvek::ds
