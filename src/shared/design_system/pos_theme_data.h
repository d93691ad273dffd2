#pragma once

#include "shared/design_system/pos_display_contrast.h"
#include "shared/design_system/pos_palette.h"
#include "shared/design_system/pos_text_style.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// The application theme for one brightness and display contrast: colour scheme, text styles
// and the component looks every control inherits. Built by PosTheme::build.
class PosThemeData {
    Q_GADGET
    QML_VALUE_TYPE(posThemeData)
    Q_PROPERTY(bool dark READ dark CONSTANT)
    Q_PROPERTY(double displayContrast READ displayContrastValue CONSTANT)
    Q_PROPERTY(norvek::ds::PosPalette palette READ palette CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(QStringList fontFamilies READ fontFamilies CONSTANT)
    // Colour scheme.
    Q_PROPERTY(QColor primary READ ink CONSTANT)
    Q_PROPERTY(QColor onPrimary READ paper CONSTANT)
    Q_PROPERTY(QColor secondary READ ink CONSTANT)
    Q_PROPERTY(QColor onSecondary READ paper CONSTANT)
    Q_PROPERTY(QColor container READ container CONSTANT)
    Q_PROPERTY(QColor onContainer READ ink CONSTANT)
    Q_PROPERTY(QColor error READ error CONSTANT)
    Q_PROPERTY(QColor onError READ onError CONSTANT)
    Q_PROPERTY(QColor surface READ paper CONSTANT)
    Q_PROPERTY(QColor onSurface READ onSurface CONSTANT)
    Q_PROPERTY(QColor ink READ ink CONSTANT)
    Q_PROPERTY(QColor paper READ paper CONSTANT)
    // Other theme colours.
    Q_PROPERTY(QColor pageBackground READ pageBackground CONSTANT)
    Q_PROPERTY(QColor canvas READ paper CONSTANT)
    Q_PROPERTY(QColor divider READ divider CONSTANT)
    Q_PROPERTY(QColor disabled READ disabled CONSTANT)
    Q_PROPERTY(QColor hover READ hover CONSTANT)
    Q_PROPERTY(QColor highlight READ highlight CONSTANT)
    Q_PROPERTY(QColor bodyTextColor READ bodyTextColor CONSTANT)
    Q_PROPERTY(QColor displayTextColor READ displayTextColor CONSTANT)
    Q_PROPERTY(QColor iconColor READ iconColor CONSTANT)
    Q_PROPERTY(QColor shadow READ shadow CONSTANT)
    Q_PROPERTY(QColor barrier READ barrier CONSTANT)
    // Inputs.
    Q_PROPERTY(QColor inputBorder READ inputBorder CONSTANT)
    Q_PROPERTY(QColor inputFocusedBorder READ inputFocusedBorder CONSTANT)
    Q_PROPERTY(QColor inputErrorBorder READ inputErrorBorder CONSTANT)
    Q_PROPERTY(QColor inputFill READ paper CONSTANT)
    Q_PROPERTY(QColor inputLabel READ disabled CONSTANT)
    Q_PROPERTY(QColor inputHint READ inputHint CONSTANT)
    Q_PROPERTY(QColor filledForeground READ filledForeground CONSTANT)
    Q_PROPERTY(QColor pressOverlay READ pressOverlay CONSTANT)
    Q_PROPERTY(QColor switchThumb READ switchThumb CONSTANT)
    Q_PROPERTY(QColor cardHairline READ cardHairline CONSTANT)
    Q_PROPERTY(QColor overPicture READ overPicture CONSTANT)
public:
    PosThemeData() = default;
    PosThemeData(PosBrightness brightness, double displayContrast);

    PosBrightness brightness() const { return brightness_; }
    bool dark() const { return brightness_ == PosBrightness::dark; }
    // The theme's one display contrast extension.
    PosDisplayContrast displayContrast() const { return {displayContrast_}; }
    double displayContrastValue() const { return displayContrast_; }
    PosPalette palette() const { return {brightness_, displayContrast_}; }

    QString fontFamily() const;
    QStringList fontFamilies() const;

    QColor ink() const { return palette().ink(); }
    QColor paper() const { return palette().paper(); }
    QColor container() const { return palette().surfaceMuted(); }
    QColor error() const { return palette().danger(); }
    QColor onError() const { return QColor::fromRgba(0xFFFFFFFF); }
    QColor onSurface() const { return palette().text(); }
    QColor pageBackground() const { return palette().groupedCanvas(); }
    QColor divider() const { return palette().border(); }
    QColor disabled() const { return palette().textMuted(); }
    QColor hover() const;
    QColor highlight() const { return palette().groupedFill(); }
    QColor bodyTextColor() const;
    QColor displayTextColor() const;
    QColor iconColor() const { return palette().textMuted(); }
    QColor shadow() const { return QColor::fromRgba(0x33000000); }
    QColor barrier() const { return QColor::fromRgbF(0, 0, 0, 0.22f); }
    QColor inputBorder() const { return palette().borderStrong(); }
    QColor inputFocusedBorder() const;
    QColor inputErrorBorder() const;
    QColor inputHint() const { return palette().textPlaceholder(); }
    // Text and glyphs on filled buttons, selected cards and coloured tiles.
    QColor filledForeground() const { return QColor::fromRgba(0xFFFFFFFF); }
    // Darkens a pressed filled button; drawn at a low opacity.
    QColor pressOverlay() const { return QColor::fromRgba(0xFF000000); }
    QColor switchThumb() const { return QColor::fromRgba(0xFFFFFFFF); }
    // The hairline edge of cards and inset groups.
    QColor cardHairline() const { return QColor::fromRgba(0x12000000); }
    // Text and marks drawn over a camera picture.
    QColor overPicture() const { return QColor::fromRgba(0xFFFFFFFF); }

    // The named style of the type scale ("bodyMedium", "titleLarge", ...) with its colour;
    // an unknown name gives bodyMedium.
    Q_INVOKABLE norvek::ds::PosTextStyle textStyle(const QString& name) const;
    // The font of a component style ("fieldLabel", ...) or, failing that, of a scale style.
    Q_INVOKABLE QFont font(const QString& name) const;
    // The same with a weight or a size the component decides at run time.
    Q_INVOKABLE QFont fontWeighted(const QString& name, int weight) const;
    Q_INVOKABLE QFont fontSized(const QString& name, double size) const;
    // The named style as a PosTextStyle (colour from the scale style it is based on).
    norvek::ds::PosTextStyle componentStyle(const QString& name) const;
    // The field text style (bodyMedium, weight 400) at a size of the form measures.
    Q_INVOKABLE QFont fieldFont(double size) const;
    static QStringList textStyleNames();

    // Raised and text buttons: textMuted when disabled, else ink.
    Q_INVOKABLE QColor buttonForeground(bool enabled) const;
    // Switch track: toggleOn when on, else the translucent grey; disabled lowers the alpha.
    Q_INVOKABLE QColor switchTrack(bool on, bool enabled) const;
    // Checkbox fill: accent when checked, paper when not.
    Q_INVOKABLE QColor checkboxFill(bool checked) const;

    bool operator==(const PosThemeData&) const = default;

private:
    PosBrightness brightness_ = PosBrightness::light;
    double displayContrast_ = 0;
};

}  // namespace norvek::ds
