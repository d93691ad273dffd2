#pragma once

#include "shared/design_system/pos_theme_data.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// Builds themes, and holds the fixed sizes of the component looks. QML singleton `PosTheme`.
class PosTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double buttonMinWidth READ buttonMinWidth CONSTANT)
    Q_PROPERTY(double buttonMinHeight READ buttonMinHeight CONSTANT)
    Q_PROPERTY(double buttonRadius READ buttonRadius CONSTANT)
    Q_PROPERTY(double outlinedButtonPadding READ outlinedButtonPadding CONSTANT)
    Q_PROPERTY(double cardRadius READ cardRadius CONSTANT)
    Q_PROPERTY(double dialogRadius READ dialogRadius CONSTANT)
    Q_PROPERTY(double dialogElevation READ dialogElevation CONSTANT)
    Q_PROPERTY(double dialogInset READ dialogInset CONSTANT)
    Q_PROPERTY(double floatingMessageRadius READ floatingMessageRadius CONSTANT)
    Q_PROPERTY(double floatingMessageInset READ floatingMessageInset CONSTANT)
    Q_PROPERTY(double tooltipRadius READ tooltipRadius CONSTANT)
    Q_PROPERTY(double menuElevation READ menuElevation CONSTANT)
    Q_PROPERTY(double inputRadius READ inputRadius CONSTANT)
    Q_PROPERTY(double inputPaddingHorizontal READ inputPaddingHorizontal CONSTANT)
    Q_PROPERTY(double inputPaddingVertical READ inputPaddingVertical CONSTANT)
    Q_PROPERTY(double inputMinHeight READ inputMinHeight CONSTANT)
    Q_PROPERTY(double checkboxSide READ checkboxSide CONSTANT)
    Q_PROPERTY(double scrollbarThickness READ scrollbarThickness CONSTANT)
    Q_PROPERTY(double scrollbarRadius READ scrollbarRadius CONSTANT)
    Q_PROPERTY(double scrollbarMargin READ scrollbarMargin CONSTANT)
    Q_PROPERTY(double sliderTrackHeight READ sliderTrackHeight CONSTANT)
    Q_PROPERTY(int pageTransitionDuration READ pageTransitionDuration CONSTANT)
public:
    using QObject::QObject;

    static PosThemeData build(double displayContrast, PosBrightness brightness = PosBrightness::light) {
        return {brightness, displayContrast};
    }
    Q_INVOKABLE norvek::ds::PosThemeData build(double displayContrast, bool dark) const {
        return build(displayContrast, dark ? PosBrightness::dark : PosBrightness::light);
    }
    Q_INVOKABLE norvek::ds::PosPalette palette(double displayContrast, bool dark) const {
        return {dark ? PosBrightness::dark : PosBrightness::light, displayContrast};
    }

    static constexpr double kButtonMinWidth = 120;
    static constexpr double kButtonMinHeight = 44;
    static constexpr double kButtonRadius = 8;
    static constexpr double kOutlinedButtonPadding = 16;
    static constexpr double kCardRadius = 8;
    static constexpr double kDialogRadius = 24;
    static constexpr double kDialogElevation = 12;
    static constexpr double kDialogInset = 20;
    static constexpr double kFloatingMessageRadius = 10;
    static constexpr double kFloatingMessageInset = 16;
    static constexpr double kTooltipRadius = 6;
    static constexpr double kMenuElevation = 12;
    static constexpr double kInputRadius = 6;
    static constexpr double kInputPaddingHorizontal = 10;
    static constexpr double kInputPaddingVertical = 15.5;
    static constexpr double kInputMinHeight = 38;
    static constexpr double kCheckboxSide = 1.6;
    static constexpr double kScrollbarThickness = 6;
    static constexpr double kScrollbarRadius = 6;
    static constexpr double kScrollbarMargin = 3;
    static constexpr double kSliderTrackHeight = 3;
    // Page changes are instant everywhere.
    static constexpr int kPageTransitionDuration = 0;

    double buttonMinWidth() const { return kButtonMinWidth; }
    double buttonMinHeight() const { return kButtonMinHeight; }
    double buttonRadius() const { return kButtonRadius; }
    double outlinedButtonPadding() const { return kOutlinedButtonPadding; }
    double cardRadius() const { return kCardRadius; }
    double dialogRadius() const { return kDialogRadius; }
    double dialogElevation() const { return kDialogElevation; }
    double dialogInset() const { return kDialogInset; }
    double floatingMessageRadius() const { return kFloatingMessageRadius; }
    double floatingMessageInset() const { return kFloatingMessageInset; }
    double tooltipRadius() const { return kTooltipRadius; }
    double menuElevation() const { return kMenuElevation; }
    double inputRadius() const { return kInputRadius; }
    double inputPaddingHorizontal() const { return kInputPaddingHorizontal; }
    double inputPaddingVertical() const { return kInputPaddingVertical; }
    double inputMinHeight() const { return kInputMinHeight; }
    double checkboxSide() const { return kCheckboxSide; }
    double scrollbarThickness() const { return kScrollbarThickness; }
    double scrollbarRadius() const { return kScrollbarRadius; }
    double scrollbarMargin() const { return kScrollbarMargin; }
    double sliderTrackHeight() const { return kSliderTrackHeight; }
    int pageTransitionDuration() const { return kPageTransitionDuration; }
};

}  // namespace norvek::ds
