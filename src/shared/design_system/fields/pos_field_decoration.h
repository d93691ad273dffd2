#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

class PosPalette;

// How an input field is drawn: its measures by screen class (touch screens up to 960 wide get
// the larger box and text) and its box by place (the theme's outlined inputs, or the filled
// modal decoration inside a PosModalFieldScope). Every field and the dropdown rows read it, so
// fields and menus agree.
class PosFieldDecoration {
    Q_GADGET
    QML_VALUE_TYPE(posFieldDecoration)
    Q_PROPERTY(bool modal MEMBER modal CONSTANT)
    Q_PROPERTY(bool touch MEMBER touch CONSTANT)
    Q_PROPERTY(bool filled MEMBER filled CONSTANT)
    Q_PROPERTY(QColor fillColor MEMBER fillColor CONSTANT)
    Q_PROPERTY(double radius MEMBER radius CONSTANT)
    Q_PROPERTY(double paddingHorizontal MEMBER paddingHorizontal CONSTANT)
    Q_PROPERTY(double paddingVertical MEMBER paddingVertical CONSTANT)
    Q_PROPERTY(double minHeight MEMBER minHeight CONSTANT)
    Q_PROPERTY(double inputHeight MEMBER inputHeight CONSTANT)
    Q_PROPERTY(double inputFontSize MEMBER inputFontSize CONSTANT)
    Q_PROPERTY(double labelRowHeight MEMBER labelRowHeight CONSTANT)
    Q_PROPERTY(double labelInset MEMBER labelInset CONSTANT)
    Q_PROPERTY(QColor labelColor MEMBER labelColor CONSTANT)
    Q_PROPERTY(QColor hintColor MEMBER hintColor CONSTANT)
public:
    static constexpr double kTouchScreenMaxWidth = 960;
    static constexpr double kTouchInputHeight = 44;
    static constexpr double kDesktopInputHeight = 38;
    static constexpr double kTouchFontSize = 16;
    static constexpr double kDesktopFontSize = 13.5;
    static constexpr double kLabelRowHeight = 28;
    static constexpr double kModalLabelRowHeight = 20;
    static constexpr double kModalLabelInset = 12;

    bool modal = false;
    bool touch = false;
    bool filled = true;
    QColor fillColor;
    double radius = 6;
    double paddingHorizontal = 10;
    double paddingVertical = 15.5;
    double minHeight = kDesktopInputHeight;
    double inputHeight = kDesktopInputHeight;  // the default box height
    double inputFontSize = kDesktopFontSize;
    double labelRowHeight = kLabelRowHeight;
    double labelInset = 0;
    QColor labelColor;  // the shell's label above the box
    QColor hintColor;
    QColor enabledOutline;  // transparent: no outline
    QColor focusedOutline;
    QColor errorOutline;

    // The outline for a field's state; width 0 when none.
    Q_INVOKABLE QColor outlineColor(bool focused, bool error) const;
    Q_INVOKABLE double outlineWidth(bool focused, bool error) const;
    // The box height for a requested height (negative: none); a touch screen lifts the desktop
    // default of 38 to its own 44, and no box is shorter than a line of its text.
    Q_INVOKABLE double heightFor(double requested) const;

    // Touch presentation: a screen at most 960 wide, or a phone or tablet platform.
    static bool usesTouchPresentation(double screenWidth);

    static PosFieldDecoration themed(const PosPalette& palette, double screenWidth);
    static PosFieldDecoration modalFor(const PosPalette& palette, double screenWidth);

    bool operator==(const PosFieldDecoration&) const = default;
};

}  // namespace norvek::ds
