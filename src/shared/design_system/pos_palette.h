#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

enum class PosBrightness { light, dark };

// Every colour role of the terminal for one brightness and one display contrast. A value:
// cheap to build, built on demand, never cached. Contrast-sensitive roles move from their
// base toward a stronger target as the (clamped) contrast goes from 0 to 1.
class PosPalette {
    Q_GADGET
    QML_VALUE_TYPE(posPalette)
    Q_PROPERTY(bool dark READ dark CONSTANT)
    Q_PROPERTY(double displayContrast READ displayContrast CONSTANT)
    Q_PROPERTY(double contrast READ contrast CONSTANT)
    Q_PROPERTY(QColor ink READ ink CONSTANT)
    Q_PROPERTY(QColor paper READ paper CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor accentStrong READ accentStrong CONSTANT)
    Q_PROPERTY(QColor accentHover READ accentHover CONSTANT)
    Q_PROPERTY(QColor accentText READ accentText CONSTANT)
    Q_PROPERTY(QColor text READ text CONSTANT)
    Q_PROPERTY(QColor textStrong READ textStrong CONSTANT)
    Q_PROPERTY(QColor textOnAccent READ textOnAccent CONSTANT)
    Q_PROPERTY(QColor surface READ surface CONSTANT)
    Q_PROPERTY(QColor groupedCanvas READ groupedCanvas CONSTANT)
    Q_PROPERTY(QColor groupedFill READ groupedFill CONSTANT)
    Q_PROPERTY(QColor toggleOn READ toggleOn CONSTANT)
    Q_PROPERTY(QColor danger READ danger CONSTANT)
    Q_PROPERTY(QColor dangerSurface READ dangerSurface CONSTANT)
    Q_PROPERTY(QColor dangerBorder READ dangerBorder CONSTANT)
    Q_PROPERTY(QColor dangerBorderSoft READ dangerBorderSoft CONSTANT)
    Q_PROPERTY(QColor dangerBorderStrong READ dangerBorderStrong CONSTANT)
    Q_PROPERTY(QColor success READ success CONSTANT)
    Q_PROPERTY(QColor successBorder READ successBorder CONSTANT)
    Q_PROPERTY(QColor successConnected READ successConnected CONSTANT)
    Q_PROPERTY(QColor paymentSuccess READ paymentSuccess CONSTANT)
    Q_PROPERTY(QColor inventoryHealthy READ inventoryHealthy CONSTANT)
    Q_PROPERTY(QColor warning READ warning CONSTANT)
    Q_PROPERTY(QColor warningStrong READ warningStrong CONSTANT)
    Q_PROPERTY(QColor warningSurface READ warningSurface CONSTANT)
    Q_PROPERTY(QColor warningBorder READ warningBorder CONSTANT)
    Q_PROPERTY(QColor warningBorderStrong READ warningBorderStrong CONSTANT)
    Q_PROPERTY(QColor cautionSurface READ cautionSurface CONSTANT)
    Q_PROPERTY(QColor cautionBorder READ cautionBorder CONSTANT)
    Q_PROPERTY(QColor keyboardKey READ keyboardKey CONSTANT)
    Q_PROPERTY(QColor keyboardFunctionKey READ keyboardFunctionKey CONSTANT)
    Q_PROPERTY(QColor shellDark READ shellDark CONSTANT)
    Q_PROPERTY(QColor kdsCard READ kdsCard CONSTANT)
    Q_PROPERTY(QColor floorIndoorSurface READ floorIndoorSurface CONSTANT)
    Q_PROPERTY(QColor floorPatioSurface READ floorPatioSurface CONSTANT)
    Q_PROPERTY(QColor tagText READ tagText CONSTANT)
    Q_PROPERTY(QColor unpaidTagText READ unpaidTagText CONSTANT)
    Q_PROPERTY(QColor textMuted READ textMuted CONSTANT)
    Q_PROPERTY(QColor textPlaceholder READ textPlaceholder CONSTANT)
    Q_PROPERTY(QColor iconMuted READ iconMuted CONSTANT)
    Q_PROPERTY(QColor accentSurface READ accentSurface CONSTANT)
    Q_PROPERTY(QColor accentSoft READ accentSoft CONSTANT)
    Q_PROPERTY(QColor buttonPrimary READ buttonPrimary CONSTANT)
    Q_PROPERTY(QColor surfaceRaised READ surfaceRaised CONSTANT)
    Q_PROPERTY(QColor surfaceMuted READ surfaceMuted CONSTANT)
    Q_PROPERTY(QColor surfaceHover READ surfaceHover CONSTANT)
    Q_PROPERTY(QColor borderStrong READ borderStrong CONSTANT)
    Q_PROPERTY(QColor shellMuted READ shellMuted CONSTANT)
    Q_PROPERTY(QColor border READ border CONSTANT)
    Q_PROPERTY(QColor shellBorder READ shellBorder CONSTANT)
    Q_PROPERTY(QColor tagSurface READ tagSurface CONSTANT)
    Q_PROPERTY(QColor tagBorder READ tagBorder CONSTANT)
    Q_PROPERTY(QColor shellPanel READ shellPanel CONSTANT)
    Q_PROPERTY(QColor kdsDarkFooter READ kdsDarkFooter CONSTANT)
    Q_PROPERTY(QColor kdsDarkLineSurface READ kdsDarkLineSurface CONSTANT)
    Q_PROPERTY(QColor unpaidTagSurface READ unpaidTagSurface CONSTANT)
    Q_PROPERTY(QColor tableHoverBackground READ tableHoverBackground CONSTANT)
    Q_PROPERTY(QColor tableSelectedBackground READ tableSelectedBackground CONSTANT)
    Q_PROPERTY(QColor tableColumnBorder READ tableColumnBorder CONSTANT)
public:
    PosPalette() = default;
    PosPalette(PosBrightness brightness, double displayContrast)
        : brightness_(brightness), displayContrast_(displayContrast) {}

    PosBrightness brightness() const { return brightness_; }
    bool dark() const { return brightness_ == PosBrightness::dark; }
    double displayContrast() const { return displayContrast_; }
    // The contrast the roles use: 0 when not finite, else clamped to 0..1.
    double contrast() const;

    // #FF1D1D1F in light, white in dark; paper: white in light, #FF1C1C1E in dark.
    QColor ink() const;
    QColor paper() const;

    QColor accent() const;
    QColor accentStrong() const;
    QColor accentHover() const;
    QColor accentText() const;
    QColor text() const;
    QColor textStrong() const;
    QColor textOnAccent() const;
    QColor surface() const;
    QColor groupedCanvas() const;
    QColor groupedFill() const;
    QColor toggleOn() const;
    QColor danger() const;
    QColor dangerSurface() const;
    QColor dangerBorder() const;
    QColor dangerBorderSoft() const;
    QColor dangerBorderStrong() const;
    QColor success() const;
    QColor successBorder() const;
    QColor successConnected() const;
    QColor paymentSuccess() const;
    QColor inventoryHealthy() const;
    QColor warning() const;
    QColor warningStrong() const;
    QColor warningSurface() const;
    QColor warningBorder() const;
    QColor warningBorderStrong() const;
    QColor cautionSurface() const;
    QColor cautionBorder() const;
    QColor keyboardKey() const;
    QColor keyboardFunctionKey() const;
    QColor shellDark() const;
    QColor kdsCard() const;
    QColor floorIndoorSurface() const;
    QColor floorPatioSurface() const;
    QColor tagText() const;
    QColor unpaidTagText() const;
    QColor textMuted() const;
    QColor textPlaceholder() const;
    QColor iconMuted() const;
    QColor accentSurface() const;
    QColor accentSoft() const;
    QColor buttonPrimary() const;
    QColor surfaceRaised() const;
    QColor surfaceMuted() const;
    QColor surfaceHover() const;
    QColor borderStrong() const;
    QColor shellMuted() const;
    QColor border() const;
    QColor shellBorder() const;
    QColor tagSurface() const;
    QColor tagBorder() const;
    QColor shellPanel() const;
    QColor kdsDarkFooter() const;
    QColor kdsDarkLineSurface() const;
    QColor unpaidTagSurface() const;
    QColor tableHoverBackground() const;
    QColor tableSelectedBackground() const;
    QColor tableColumnBorder() const;

    // `base` moved toward `target` by the contrast (exactly `base` at 0).
    QColor calibrate(const QColor& base, const QColor& target) const;
    // `base` moved toward the neutral edge grey by the contrast.
    Q_INVOKABLE QColor edge(const QColor& base) const;
    // White or #FF1D1D1F, whichever reads better on a filled background.
    Q_INVOKABLE QColor contrastingText(const QColor& background) const;
    // A status colour picked from the accent family becomes the neutral strong text colour.
    Q_INVOKABLE QColor statusText(const QColor& color) const;

    // Channel blend of a toward b by t on fractional channels, clamped to 0..1.
    static QColor blend(const QColor& a, const QColor& b, double t);
    // Source-over compositing of a translucent colour onto an opaque one.
    static QColor composite(const QColor& over, const QColor& under);

    bool operator==(const PosPalette& other) const = default;

private:
    QColor pick(QRgb light, QRgb dark) const { return QColor::fromRgba(this->dark() ? dark : light); }

    PosBrightness brightness_ = PosBrightness::light;
    double displayContrast_ = 0;
};

}  // namespace norvek::ds
