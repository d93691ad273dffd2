#include "shared/design_system/pos_palette.h"

#include <QList>
#include <algorithm>
#include <cmath>

namespace norvek::ds {

namespace {

double linear(double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// WCAG 2 relative luminance; alpha ignored.
double luminance(const QColor& color) {
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

}  // namespace

double PosPalette::contrast() const {
    if (!std::isfinite(displayContrast_)) return 0;
    return std::clamp(displayContrast_, 0.0, 1.0);
}

QColor PosPalette::ink() const { return pick(0xFF1D1D1F, 0xFFFFFFFF); }
QColor PosPalette::paper() const { return pick(0xFFFFFFFF, 0xFF1C1C1E); }

QColor PosPalette::blend(const QColor& a, const QColor& b, double t) {
    const auto mix = [t](float x, float y) { return float(std::clamp(x + (y - x) * t, 0.0, 1.0)); };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()),
                            mix(a.alphaF(), b.alphaF()));
}

QColor PosPalette::composite(const QColor& over, const QColor& under) {
    const float a = over.alphaF();
    const float b = under.alphaF();
    const float out = a + b * (1 - a);
    if (out <= 0) return QColor::fromRgbF(0, 0, 0, 0);
    const auto channel = [&](float x, float y) { return (x * a + y * b * (1 - a)) / out; };
    return QColor::fromRgbF(channel(over.redF(), under.redF()), channel(over.greenF(), under.greenF()),
                            channel(over.blueF(), under.blueF()), out);
}

QColor PosPalette::calibrate(const QColor& base, const QColor& target) const {
    const double t = contrast();
    if (t == 0) return base;
    return blend(base, target, t);
}

QColor PosPalette::edge(const QColor& base) const { return calibrate(base, pick(0xFF77777B, 0xFF868686)); }

QColor PosPalette::contrastingText(const QColor& background) const {
    const double l = luminance(background);
    const double ld = luminance(QColor::fromRgba(0xFF1D1D1F));
    const double whiteRatio = 1.05 / (l + 0.05);
    const double darkRatio = (l + 0.05) / (ld + 0.05);
    return whiteRatio > darkRatio ? QColor::fromRgba(0xFFFFFFFF) : QColor::fromRgba(0xFF1D1D1F);
}

QColor PosPalette::statusText(const QColor& color) const {
    const QList<QColor> family = {accent(),     accentStrong(),  accentHover(),
                                  accentSoft(), accentSurface(), QColor::fromRgba(0xFF1E40AF)};
    for (const QColor& member : family) {
        if (member.rgba() == color.rgba()) return pick(0xFF1D1D1F, 0xFFFFFFFF);
    }
    return color;
}

QColor PosPalette::accent() const { return pick(0xFF1E40AF, 0xFF1D4ED8); }
QColor PosPalette::accentStrong() const { return pick(0xFF1E40AF, 0xFF2563EB); }
QColor PosPalette::accentHover() const { return pick(0xFF1E3A8A, 0xFF2563EB); }
QColor PosPalette::accentText() const { return pick(0xFF1D4ED8, 0xFF7EA6FF); }
QColor PosPalette::text() const { return pick(0xFF3A3A3C, 0xFFF2F2F2); }
QColor PosPalette::textStrong() const { return pick(0xFF1D1D1F, 0xFFFFFFFF); }
QColor PosPalette::textOnAccent() const { return pick(0xFFFFFFFF, 0xFFFFFFFF); }
QColor PosPalette::surface() const { return pick(0xFFFFFFFF, 0xFF1C1C1E); }
QColor PosPalette::groupedCanvas() const { return pick(0xFFF2F2F7, 0xFF121212); }
QColor PosPalette::groupedFill() const { return pick(0x1F767680, 0x3D767680); }
QColor PosPalette::toggleOn() const { return pick(0xFF34C759, 0xFF30D158); }
QColor PosPalette::danger() const { return pick(0xFFDC2626, 0xFFF87171); }
QColor PosPalette::dangerSurface() const { return pick(0xFFFFF1F2, 0xFF351F27); }
QColor PosPalette::dangerBorder() const { return pick(0xFFFDA4AF, 0xFF9C4A59); }
QColor PosPalette::dangerBorderSoft() const { return pick(0xFFFECACA, 0xFF653540); }
QColor PosPalette::dangerBorderStrong() const { return pick(0xFFFCA5A5, 0xFFBC6370); }
QColor PosPalette::success() const { return pick(0xFF226A38, 0xFF4ADE80); }
QColor PosPalette::successBorder() const { return pick(0xFFC7E8D1, 0xFF3D7050); }
QColor PosPalette::successConnected() const { return pick(0xFF16833D, 0xFF4ADE80); }
QColor PosPalette::paymentSuccess() const { return pick(0xFF2F8A4D, 0xFF4ADE80); }
QColor PosPalette::inventoryHealthy() const { return pick(0xFF047857, 0xFF4ADE80); }
QColor PosPalette::warning() const { return pick(0xFFC66A16, 0xFFFBBF24); }
QColor PosPalette::warningStrong() const { return pick(0xFF9A4F0B, 0xFFFCD34D); }
QColor PosPalette::warningSurface() const { return pick(0xFFF9EFE5, 0xFF362F1C); }
QColor PosPalette::warningBorder() const { return pick(0xFFFED7AA, 0xFF775832); }
QColor PosPalette::warningBorderStrong() const { return pick(0xFFFDBA74, 0xFFA67A42); }
QColor PosPalette::cautionSurface() const { return pick(0xFFFFF4E5, 0xFF382C1B); }
QColor PosPalette::cautionBorder() const { return pick(0xFFF1B35B, 0xFFAD7836); }
QColor PosPalette::keyboardKey() const { return pick(0xFFE9E9EE, 0xFF2C2C2E); }
QColor PosPalette::keyboardFunctionKey() const { return pick(0xFFD9D9DF, 0xFF3A3A3C); }
QColor PosPalette::shellDark() const { return pick(0xFF17181B, 0xFF1B1B1B); }
QColor PosPalette::kdsCard() const { return pick(0xFFFFFFFF, 0xFF1C1C1E); }
QColor PosPalette::floorIndoorSurface() const { return pick(0xFFF1E9DF, 0xFF303338); }
QColor PosPalette::floorPatioSurface() const { return pick(0xFFE9F0E6, 0xFF29372F); }
QColor PosPalette::tagText() const { return pick(0xFF1D1D1F, 0xFFFFFFFF); }
QColor PosPalette::unpaidTagText() const { return pick(0xFF9A4F0B, 0xFFFDBA74); }

QColor PosPalette::textMuted() const {
    return dark() ? calibrate(QColor::fromRgba(0xFF8E8E93), QColor::fromRgba(0xFFC2C2C2))
                  : calibrate(QColor::fromRgba(0xFF747479), QColor::fromRgba(0xFF515155));
}
QColor PosPalette::textPlaceholder() const {
    return dark() ? calibrate(QColor::fromRgba(0xFF8D8D8D), QColor::fromRgba(0xFFC2C2C2))
                  : calibrate(QColor::fromRgba(0xFFA1A1A6), QColor::fromRgba(0xFF515155));
}
QColor PosPalette::iconMuted() const {
    return dark() ? calibrate(QColor::fromRgba(0xFF8D8D8D), QColor::fromRgba(0xFFFFFFFF))
                  : calibrate(QColor::fromRgba(0xFF77777B), QColor::fromRgba(0xFF1D1D1F));
}
QColor PosPalette::accentSurface() const {
    return dark() ? calibrate(QColor::fromRgba(0xFF1B1E28), QColor::fromRgba(0xFF263656))
                  : calibrate(QColor::fromRgba(0xFFEFF6FF), QColor::fromRgba(0xFFDCE8FA));
}
QColor PosPalette::accentSoft() const {
    return dark() ? calibrate(QColor::fromRgba(0xFF1C264C), QColor::fromRgba(0xFF567AB8))
                  : calibrate(QColor::fromRgba(0xFFBFDBFE), QColor::fromRgba(0xFF7092C6));
}
QColor PosPalette::buttonPrimary() const {
    return dark() ? calibrate(QColor::fromRgba(0xFF1E40AF), QColor::fromRgba(0xFF1D4ED8))
                  : calibrate(QColor::fromRgba(0xFF1E40AF), QColor::fromRgba(0xFF172F83));
}
QColor PosPalette::surfaceRaised() const {
    return dark() ? calibrate(QColor::fromRgba(0xFF232325), QColor::fromRgba(0xFF292929))
                  : calibrate(QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFFEAEAEE));
}
QColor PosPalette::surfaceMuted() const {
    return dark() ? calibrate(QColor::fromRgba(0xFF242426), QColor::fromRgba(0xFF383838))
                  : calibrate(QColor::fromRgba(0xFFF5F5F7), QColor::fromRgba(0xFFE0E0E5));
}
QColor PosPalette::surfaceHover() const {
    return dark() ? calibrate(QColor::fromRgba(0xFF2C2C2E), QColor::fromRgba(0xFF464646))
                  : calibrate(QColor::fromRgba(0xFFF5F5F7), QColor::fromRgba(0xFFD4D4DB));
}
QColor PosPalette::borderStrong() const {
    return dark() ? calibrate(QColor::fromRgba(0xFF3A3A3C), QColor::fromRgba(0xFFA0A0A0))
                  : calibrate(QColor::fromRgba(0xFFD2D2D7), QColor::fromRgba(0xFF626266));
}
QColor PosPalette::shellMuted() const {
    return dark() ? calibrate(QColor::fromRgba(0xFF8D8D8D), QColor::fromRgba(0xFFFFFFFF))
                  : calibrate(QColor::fromRgba(0xFFA1A1A6), QColor::fromRgba(0xFFFFFFFF));
}
QColor PosPalette::border() const { return edge(pick(0xFFE8E8ED, 0xFF2C2C2E)); }
QColor PosPalette::shellBorder() const { return edge(pick(0xFF42454D, 0xFF3A3A3A)); }

QColor PosPalette::tagSurface() const {
    return dark() ? calibrate(QColor::fromRgba(0xFF202B40), QColor::fromRgba(0xFF304462)) : accentSurface();
}
QColor PosPalette::tagBorder() const {
    return dark() ? calibrate(QColor::fromRgba(0xFF405776), QColor::fromRgba(0xFF8297B5)) : accentSoft();
}
QColor PosPalette::shellPanel() const { return dark() ? surfaceMuted() : QColor::fromRgba(0xFF24262B); }
QColor PosPalette::kdsDarkFooter() const { return dark() ? surfaceRaised() : QColor::fromRgba(0xFF1D1F23); }
QColor PosPalette::kdsDarkLineSurface() const { return dark() ? surfaceMuted() : QColor::fromRgba(0xFF2C2F35); }
QColor PosPalette::unpaidTagSurface() const {
    QColor over = QColor::fromRgba(0xFFC66A16);
    over.setAlphaF(0.16f);
    return composite(over, surfaceMuted());
}
QColor PosPalette::tableHoverBackground() const { return blend(surface(), surfaceMuted(), 0.6); }
QColor PosPalette::tableSelectedBackground() const { return blend(surface(), accent(), 0.05 + 0.12 * contrast()); }
QColor PosPalette::tableColumnBorder() const { return blend(surface(), border(), 0.55 + 0.35 * contrast()); }

}  // namespace norvek::ds
